/*
 * Clears the game view, brings up the pause panel and then pauses the game and its music through
 * the application link. The linked elements come from attributes, and the overlay may also be
 * wired later by the panel's id.
 */
#include "adventure/PauseButton.h"

#include "adventure/PanelWiring.h"
#include "adventure/Visibility.h"
#include "xui/ApplicationLink.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

void applyPauseButtonAttributes(AttributeContext& a)
{
    auto& button = static_cast<PauseButton&>(a.element);
    // Makes this the button that a pause panel read later is wired to.
    rememberPanelButton(a);
    button.setSlot(ButtonSlot::Plate, a.reference<Widget>("plate"));
    button.setSlot(ButtonSlot::Underlay, a.reference<Widget>("underlay"));
    button.setSlot(ButtonSlot::Overlay, a.reference<Widget>("overlay"));
}

}

const ElementClass PauseButton::elementClass { "kx", "pausebutton", PauseButton::Kind, createElement<PauseButton>,
    applyPauseButtonAttributes };

PauseButton::PauseButton()
    : CommandButton(Kind)
{
}

bool PauseButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void PauseButton::onClick()
{
    hideElement(slot(ButtonSlot::Plate));
    hideElement(slot(ButtonSlot::Board));
    freezeElement(slot(ButtonSlot::Underlay));
    showElement(slot(ButtonSlot::Overlay));
    setState(static_cast<int>(ButtonState::Normal));
    // Without a link the panel still opens; just the pausing is left out.
    if (ApplicationLink* link = application()) {
        link->pauseGame(true);
        link->pauseMusic();
    }
}

}
