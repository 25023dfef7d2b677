/*
 * Owns a scene's elements in two groups: children, deleted in the destructor body, and adopted
 * resources, which the vector frees after that body has run. The class record's adopt function
 * feeds the second group.
 */
#include "adventure/EyeSpyObjects.h"

namespace quillory {

EyeSpyObjects::EyeSpyObjects()
    : Container(Kind)
{
}

// The children may draw with the resources: they go first.
EyeSpyObjects::~EyeSpyObjects()
{
    while (count() > 0)
        delete removeAt(count() - 1);
}

bool EyeSpyObjects::isKindOf(ElementKind kind) const
{
    return kind == Kind || Container::isKindOf(kind);
}

void EyeSpyObjects::adopt(std::unique_ptr<Element> element)
{
    if (!element)
        return;
    // The element gets a parent but does not join the child list, so count() leaves it out.
    element->setParent(this);
    m_resources.push_back(std::move(element));
}

namespace {

bool adoptEyeSpyResource(Element& container, std::unique_ptr<Element>& element)
{
    static_cast<EyeSpyObjects&>(container).adopt(std::move(element));
    return true;
}

}

const ElementClass EyeSpyObjects::elementClass { "kx", "eyespyobjects", EyeSpyObjects::Kind,
    createElement<EyeSpyObjects>, nullptr, adoptEyeSpyResource };

}
