/*
 * Covers one screen with a panel on a click by freezing the underlay and then showing the overlay.
 * Both elements are linked through attributes: this button is not remembered for wiring by panel
 * id. No command is sent, so the change stays between these elements.
 */
#include "adventure/OptionsButton.h"

#include "adventure/Visibility.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

void applyOptionsButtonAttributes(AttributeContext& a)
{
    auto& button = static_cast<OptionsButton&>(a.element);
    button.setSlot(ButtonSlot::Underlay, a.reference<Widget>("underlay"));
    button.setSlot(ButtonSlot::Overlay, a.reference<Widget>("overlay"));
}

}

const ElementClass OptionsButton::elementClass { "kx", "optionsbutton", OptionsButton::Kind, createElement<OptionsButton>,
    applyOptionsButtonAttributes };

OptionsButton::OptionsButton()
    : CommandButton(Kind)
{
}

bool OptionsButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void OptionsButton::onClick()
{
    freezeElement(slot(ButtonSlot::Underlay));
    showElement(slot(ButtonSlot::Overlay));
    setState(static_cast<int>(ButtonState::Normal));
}

}
