#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// The main menu's quit button: the game ends after this frame.
class QuitButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 151;
    static const ElementClass elementClass;

    QuitButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
