/*
 * Opens a panel on a click by freezing one element and showing another. Both come from the
 * document's attributes and are kept in the button's slots, so the click handler needs no lookup
 * of its own.
 */
#include "adventure/InstructionsButton.h"

#include "adventure/PanelWiring.h"
#include "adventure/Visibility.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

void applyInstructionsButtonAttributes(AttributeContext& a)
{
    auto& button = static_cast<InstructionsButton&>(a.element);
    rememberPanelButton(a);
    button.setSlot(ButtonSlot::Underlay, a.reference<Widget>("underlay"));
    button.setSlot(ButtonSlot::Overlay, a.reference<Widget>("overlay"));
}

}

const ElementClass InstructionsButton::elementClass { "kx", "instructionsbutton", InstructionsButton::Kind, createElement<InstructionsButton>,
    applyInstructionsButtonAttributes };

InstructionsButton::InstructionsButton()
    : CommandButton(Kind)
{
}

bool InstructionsButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void InstructionsButton::onClick()
{
    freezeElement(slot(ButtonSlot::Underlay));
    showElement(slot(ButtonSlot::Overlay));
    // Nothing else in this handler resets the look of the button, so it is set back to normal
    // before the panel takes over.
    setState(static_cast<int>(ButtonState::Normal));
}

}
