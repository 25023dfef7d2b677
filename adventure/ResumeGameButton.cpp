/*
 * Leaves the menu and returns to the card game by showing and hiding four linked elements, then
 * sending a command. All four links are read from attributes, so the document decides which
 * elements they are.
 */
#include "adventure/ResumeGameButton.h"

#include "adventure/Visibility.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    constexpr int CommandResume = 228;

void applyResumeGameButtonAttributes(AttributeContext& a)
{
    auto& button = static_cast<ResumeGameButton&>(a.element);
    button.setSlot(ButtonSlot::Plate, a.reference<Widget>("plate"));
    button.setSlot(ButtonSlot::Board, a.reference<Widget>("cardboard"));
    button.setSlot(ButtonSlot::Underlay, a.reference<Widget>("underlay"));
    button.setSlot(ButtonSlot::Overlay, a.reference<Widget>("overlay"));
}

}

const ElementClass ResumeGameButton::elementClass { "kx", "resumegamebutton", ResumeGameButton::Kind, createElement<ResumeGameButton>,
    applyResumeGameButtonAttributes };

ResumeGameButton::ResumeGameButton()
    : CommandButton(Kind)
{
}

bool ResumeGameButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void ResumeGameButton::onClick()
{
    showElement(slot(ButtonSlot::Plate));
    showElement(slot(ButtonSlot::Board));
    // The two slots serve the opposite way to MenuButton: here the underlay is the panel being
    // left and is hidden, while the overlay is the screen being returned to and is shown.
    hideElement(slot(ButtonSlot::Underlay));
    showElement(slot(ButtonSlot::Overlay));
    send(CommandResume);
    setState(static_cast<int>(ButtonState::Normal));
}

}
