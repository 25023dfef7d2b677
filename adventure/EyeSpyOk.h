#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// Confirms leaving the eye spy scene: the panel closes and the game goes back to the main menu.
class EyeSpyOk : public CommandButton {
public:
    static constexpr ElementKind Kind = 122;
    static const ElementClass elementClass;

    EyeSpyOk();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
