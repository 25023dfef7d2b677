/*
 * Closes a panel on a click and brings another element into view. The two slots are filled from
 * the document's attributes and read again when the button is clicked.
 */
#include "adventure/InstructionsDoneButton.h"

#include "adventure/Visibility.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

void applyInstructionsDoneButtonAttributes(AttributeContext& a)
{
    auto& button = static_cast<InstructionsDoneButton&>(a.element);
    button.setSlot(ButtonSlot::Underlay, a.reference<Widget>("underlay"));
    button.setSlot(ButtonSlot::Overlay, a.reference<Widget>("overlay"));
}

}

const ElementClass InstructionsDoneButton::elementClass { "kx", "instructionsdonebutton", InstructionsDoneButton::Kind, createElement<InstructionsDoneButton>,
    applyInstructionsDoneButtonAttributes };

InstructionsDoneButton::InstructionsDoneButton()
    : CommandButton(Kind)
{
}

bool InstructionsDoneButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void InstructionsDoneButton::onClick()
{
    // The slots swap their usual roles here: "underlay" names the element that goes away, and it
    // is hidden rather than frozen, while "overlay" names the one that appears.
    hideElement(slot(ButtonSlot::Underlay));
    showElement(slot(ButtonSlot::Overlay));
    setState(static_cast<int>(ButtonState::Normal));
}

}
