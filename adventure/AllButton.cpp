/*
 * Reads a command number from the element's attributes into the button; a click then hands that
 * number to the inherited send, which does nothing while no Application is set.
 */
#include "adventure/AllButton.h"

#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    void applyAllButtonAttributes(AttributeContext& a)
    {
        static_cast<AllButton&>(a.element).setCommand(a.integer("command"));
    }

}

const ElementClass AllButton::elementClass { "kx", "allbutton", AllButton::Kind, createElement<AllButton>,
    applyAllButtonAttributes };

AllButton::AllButton()
    : CommandButton(Kind)
{
}

bool AllButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void AllButton::onClick()
{
    send(m_command);
}

}
