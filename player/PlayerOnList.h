#pragma once

#include "xui/ElementClass.h"
#include "xui/Widget.h"

#include <string>

namespace quillory {

// One row of the player list file: a player's name and whether it is the player loaded at
// start-up.
class PlayerOnList : public Widget {
public:
    static constexpr ElementKind Kind = 149;
    static const ElementClass elementClass;

    PlayerOnList();
    bool isKindOf(ElementKind kind) const override;

    std::string name;
    bool isDefault { false };
};

}
