#pragma once

#include "xui/Container.h"
#include "xui/ElementClass.h"

namespace quillory {

// The main menu screen. It has no behaviour of its own: the Application fills its labels
// and drives its faders and its last child, the distributor's logo.
class MainMenu : public Container {
public:
    static constexpr ElementKind Kind = 137;
    static const ElementClass elementClass;

    MainMenu();
    bool isKindOf(ElementKind kind) const override;
};

}
