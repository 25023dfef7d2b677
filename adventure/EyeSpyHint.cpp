/*
 * Passes a click on to the area, which does the hinting; until setArea has supplied one, a click
 * does nothing.
 */
#include "adventure/EyeSpyHint.h"

#include "adventure/EyeSpyArea.h"

namespace quillory {

EyeSpyHint::EyeSpyHint()
    : Button(Kind)
{
}

bool EyeSpyHint::isKindOf(ElementKind kind) const
{
    return kind == Kind || Button::isKindOf(kind);
}

void EyeSpyHint::onClick()
{
    if (m_area)
        m_area->requestHint();
}

const ElementClass EyeSpyHint::elementClass { "kx", "eyespyhint", EyeSpyHint::Kind, createElement<EyeSpyHint> };

}
