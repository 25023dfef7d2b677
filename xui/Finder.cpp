/*
 * Searches an element tree by one shared recursive walk that hands every element to a callback,
 * parents before their children. The callback returns false to end the whole walk, which the
 * indexed search uses to stop at its match; the collecting search always returns true. An empty
 * tree gives null or an empty list.
 */
#include "xui/Finder.h"

#include "xui/Container.h"
#include "xui/Group.h"

namespace quillory {

namespace {

    // Visits `element` and everything below it in document order until `visit` says stop.
    template <class Visit>
    bool walk(Element* element, Visit& visit)
    {
        if (!element)
            return true;
        if (!visit(element))
            return false;
        if (auto* container = kindCast<Container>(element)) {
            // The child list is iterated directly, so a callback must not add or remove elements.
            for (Widget* child : container->children()) {
                if (!walk(child, visit))
                    return false;
            }
        } else if (auto* group = kindCast<Group>(element)) {
            for (Element* item : group->items()) {
                if (!walk(item, visit))
                    return false;
            }
        }
        return true;
    }

}

Element* Finder::findFirst(Element* root, ElementKind kind)
{
    return findNth(root, kind, 0);
}

Element* Finder::findNth(Element* root, ElementKind kind, int32_t n)
{
    Element* found = nullptr;
    int32_t seen = 0;
    auto visit = [&](Element* e) {
        if (!e->isKindOf(kind))
            return true;
        // The count is compared before it is raised, so n = 0 stops at the first match. A negative
        // n matches nothing and ends as null.
        if (seen++ == n) {
            found = e;
            return false;
        }
        return true;
    };
    walk(root, visit);
    return found;
}

std::vector<Element*> Finder::findAll(Element* root, ElementKind kind)
{
    std::vector<Element*> all;
    auto visit = [&](Element* e) {
        if (e->isKindOf(kind))
            all.push_back(e);
        return true;
    };
    walk(root, visit);
    return all;
}

}
