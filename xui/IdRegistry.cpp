/*
 * Maps ids to element pointers and looks them up again, optionally accepting only a given kind.
 * The registry does not delete the elements, so they must outlive any lookup.
 */
#include "xui/IdRegistry.h"

namespace quillory {

void IdRegistry::add(std::string_view id, Element* element)
{
    if (id.empty() || !element)
        return;
    m_elements[std::string(id)] = element;
}

Element* IdRegistry::find(std::string_view id) const
{
    if (id.empty())
        return nullptr;
    auto found = m_elements.find(std::string(id));
    return found == m_elements.end() ? nullptr : found->second;
}

Element* IdRegistry::find(std::string_view id, ElementKind kind) const
{
    Element* element = find(id);
    return element && element->isKindOf(kind) ? element : nullptr;
}

}
