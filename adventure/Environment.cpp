/*
 * Holds three texture pointers read from attributes and hands them out by slot number. Reads and
 * writes pass through the same range check, so a bad slot number never reaches the array.
 */
#include "adventure/Environment.h"

#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    void applyEnvironmentAttributes(AttributeContext& a)
    {
        auto& environment = static_cast<Environment&>(a.element);
        environment.setTexture(Environment::BackSlot, a.texture("texback"));
        environment.setTexture(Environment::PlateSlot, a.texture("texplate"));
        environment.setTexture(Environment::CardBackSlot, a.texture("texcardback"));
    }

    // Must run before the cast to size_t, which would turn -1 into a huge index. Slots 0 to 2
    // pass, 3 does not.
    bool validSlot(int slot)
    {
        return slot >= 0 && slot < Environment::SlotCount;
    }

}

const ElementClass Environment::elementClass { "kx", "environment", Environment::Kind,
    createElement<Environment>, applyEnvironmentAttributes };

Environment::Environment()
    : Resource(Kind)
{
}

bool Environment::isKindOf(ElementKind kind) const
{
    return kind == Kind || Resource::isKindOf(kind);
}

void Environment::setTexture(int slot, Surface* texture)
{
    if (validSlot(slot))
        m_textures[static_cast<size_t>(slot)] = texture;
}

Surface* Environment::texture(int slot) const
{
    return validSlot(slot) ? m_textures[static_cast<size_t>(slot)] : nullptr;
}

}
