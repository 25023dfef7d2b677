#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// The card screen's menu button: it hides the board, stops the screen behind from taking
// input and opens the card-game menu panel, which pauses the game.
class MenuButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 143;
    static const ElementClass elementClass;

    MenuButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
