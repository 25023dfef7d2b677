#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// Pauses the card game or the eye spy scene: the table and the board go, the screen behind
// stops and the pause panel shows; the game and its music then pause.
class PauseButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 146;
    static const ElementClass elementClass;

    PauseButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
