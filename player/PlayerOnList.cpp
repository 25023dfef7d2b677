/*
 * Ties the "playeronlist" element to its class: the factory in elementClass creates a row, then
 * the attribute function fills `name` from "name" and `isDefault` from "default".
 */
#include "player/PlayerOnList.h"

#include "xui/AttributeContext.h"

namespace quillory {

PlayerOnList::PlayerOnList()
    : Widget(Kind)
{
}

bool PlayerOnList::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

namespace {

    void applyPlayerOnListAttributes(AttributeContext& a)
    {
        auto& entry = static_cast<PlayerOnList&>(a.element);
        entry.name = a.text("name");
        entry.isDefault = a.boolean("default");
    }

}

const ElementClass PlayerOnList::elementClass { "kx", "playeronlist", PlayerOnList::Kind,
    createElement<PlayerOnList>, applyPlayerOnListAttributes };

}
