/*
 * Swaps two referenced elements on a click, hiding one and showing the other, and then sends a
 * fixed command.
 */
#include "adventure/DoneButton.h"

#include "adventure/Visibility.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    constexpr int CommandDone = 153;

void applyDoneButtonAttributes(AttributeContext& a)
{
    auto& button = static_cast<DoneButton&>(a.element);
    button.setSlot(ButtonSlot::Underlay, a.reference<Widget>("underlay"));
    button.setSlot(ButtonSlot::Overlay, a.reference<Widget>("overlay"));
    // The position is computed once, from the widths known at this moment; a later resize of
    // either does not move the button.
    if (a.value("center") == "true")
        button.centreInParent(a.parent);
}

}

const ElementClass DoneButton::elementClass { "kx", "donebutton", DoneButton::Kind, createElement<DoneButton>,
    applyDoneButtonAttributes };

DoneButton::DoneButton()
    : CommandButton(Kind)
{
}

bool DoneButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void DoneButton::onClick()
{
    // The swap comes before the command, so whatever handles it finds the elements already
    // changed.
    hideElement(slot(ButtonSlot::Underlay));
    showElement(slot(ButtonSlot::Overlay));
    send(CommandDone);
}

}
