/*
 * Hides the linked underlay on a click and then sends a command. The underlay is linked by
 * attribute while the document is read.
 */
#include "adventure/OkButton.h"

#include "adventure/Visibility.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    constexpr int CommandToMainMenu = 152;

void applyOkButtonAttributes(AttributeContext& a)
{
    auto& button = static_cast<OkButton&>(a.element);
    button.setSlot(ButtonSlot::Underlay, a.reference<Widget>("underlay"));
}

}

const ElementClass OkButton::elementClass { "kx", "okbutton", OkButton::Kind, createElement<OkButton>,
    applyOkButtonAttributes };

OkButton::OkButton()
    : CommandButton(Kind)
{
}

bool OkButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void OkButton::onClick()
{
    // Hidden, not frozen as the panel-opening buttons do: this click leaves the panel instead of
    // covering it.
    hideElement(slot(ButtonSlot::Underlay));
    send(CommandToMainMenu);
}

}
