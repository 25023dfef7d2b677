#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// The card-game menu's main menu button: asks whether to leave the board.
class MainMenuButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 138;
    static const ElementClass elementClass;

    MainMenuButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
