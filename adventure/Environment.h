#pragma once

#include "xui/ElementClass.h"
#include "xui/Resource.h"

#include <array>

namespace quillory {

class Surface;

// One chapter's look ("kx:environment"): the card screen's table picture, its plate and
// the card backs, as three texture references (slots 0 to 2). Never drawn itself.
class Environment : public Resource {
public:
    static constexpr ElementKind Kind = 113;
    static const ElementClass elementClass;

    static constexpr int BackSlot = 0;
    static constexpr int PlateSlot = 1;
    static constexpr int CardBackSlot = 2;
    static constexpr int SlotCount = 3;

    Environment();

    bool isKindOf(ElementKind kind) const override;

    // The textures belong to the document; a slot outside 0 to 2 is ignored on write and
    // reads as null.
    void setTexture(int slot, Surface* texture);
    Surface* texture(int slot) const;

private:
    std::array<Surface*, SlotCount> m_textures {};
};

}
