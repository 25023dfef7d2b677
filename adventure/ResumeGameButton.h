#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// The card-game menu's button back to the board: it brings back the table and the board,
// takes the menu panel away and shows the card screen again, then lets the game run on.
class ResumeGameButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 153;
    static const ElementClass elementClass;

    ResumeGameButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
