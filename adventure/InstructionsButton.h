#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// Opens the instructions panel over a screen that stays drawn but stops taking input.
class InstructionsButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 128;
    static const ElementClass elementClass;

    InstructionsButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
