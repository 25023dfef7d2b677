#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// Closes the instructions panel it sits on and shows the screen it names.
class InstructionsDoneButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 127;
    static const ElementClass elementClass;

    InstructionsDoneButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
