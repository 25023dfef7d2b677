#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// The eye spy menu's main menu button: asks whether to leave the scene.
class EyeSpyMainMenuButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 120;
    static const ElementClass elementClass;

    EyeSpyMainMenuButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
