/*
 * Unlinks an element through its parent's own remove, without deleting it.
 */
#include "xui/DetachFromParent.h"

#include "xui/Container.h"
#include "xui/Group.h"

namespace quillory {

bool detachFromParent(Element* element)
{
    Element* parent = element->parent();
    if (!parent)
        return true;
    if (auto* group = kindCast<Group>(parent)) {
        group->remove(element);
        return true;
    }
    // A container holds only widgets, so both casts must succeed; otherwise the element stays
    // attached.
    auto* container = kindCast<Container>(parent);
    auto* widget = kindCast<Widget>(element);
    if (container && widget) {
        container->remove(widget);
        return true;
    }
    return false;
}

}
