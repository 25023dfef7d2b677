/*
 * Hands a click to the linked application's askToLeave, which takes over from there; the button
 * changes nothing itself, and without a linked application the click is dropped.
 */
#include "adventure/EyeSpyMainMenuButton.h"

#include "xui/ApplicationLink.h"

namespace quillory {

const ElementClass EyeSpyMainMenuButton::elementClass { "kx", "eyespymainmenubutton", EyeSpyMainMenuButton::Kind, createElement<EyeSpyMainMenuButton>,
    nullptr };

EyeSpyMainMenuButton::EyeSpyMainMenuButton()
    : CommandButton(Kind)
{
}

bool EyeSpyMainMenuButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void EyeSpyMainMenuButton::onClick()
{
    if (ApplicationLink* link = application())
        link->askToLeave();
}

}
