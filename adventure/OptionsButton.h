#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// Opens a panel over a screen that stays drawn but stops taking input.
class OptionsButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 145;
    static const ElementClass elementClass;

    OptionsButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
