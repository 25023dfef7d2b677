#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// Closes the panel it sits on and goes back to the main menu.
class OkButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 144;
    static const ElementClass elementClass;

    OkButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
