/*
 * Ties the "cardrestore" element to its class: elementClass names the factory and the function
 * that copies "pair1" into the integer `first` and "pair2" into the float `second`.
 */
#include "player/CardRestore.h"

#include "xui/AttributeContext.h"

namespace quillory {

CardRestore::CardRestore()
    : Widget(Kind)
{
}

bool CardRestore::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

namespace {

    void applyCardRestoreAttributes(AttributeContext& a)
    {
        auto& record = static_cast<CardRestore&>(a.element);
        record.first = a.integer("pair1");
        record.second = a.number("pair2");
    }

}

const ElementClass CardRestore::elementClass { "kx", "cardrestore", CardRestore::Kind,
    createElement<CardRestore>, applyCardRestoreAttributes };

}
