/*
 * Ends the pause on a left press: handleEvent filters the press and unpause restores the elements
 * held in the slots, then resumes the game. The slots are filled from the document's attributes,
 * while the application link is set separately through setApplication.
 */
#include "adventure/UnpauseHotSpot.h"

#include "adventure/LevelArea.h"
#include "adventure/Visibility.h"
#include "xui/ApplicationLink.h"
#include "xui/AttributeContext.h"
#include "xui/PointerPosition.h"

namespace quillory {

namespace {

    void applyUnpauseHotSpotAttributes(AttributeContext& a)
    {
        auto& spot = static_cast<UnpauseHotSpot&>(a.element);
        spot.setSlot(UnpauseHotSpot::Slot::Plate, a.reference<Widget>("plate"));
        spot.setSlot(UnpauseHotSpot::Slot::LevelArea, a.reference<Widget>("levelarea"));
        spot.setSlot(UnpauseHotSpot::Slot::Board, a.reference<Widget>("cardboard"));
        spot.setSlot(UnpauseHotSpot::Slot::Underlay, a.reference<Widget>("underlay"));
        spot.setSlot(UnpauseHotSpot::Slot::Overlay, a.reference<Widget>("overlay"));
    }

}

const ElementClass UnpauseHotSpot::elementClass { "kx", "unpausehotspot", UnpauseHotSpot::Kind,
    createElement<UnpauseHotSpot>, applyUnpauseHotSpotAttributes };

UnpauseHotSpot::UnpauseHotSpot()
    : Widget(Kind)
{
}

bool UnpauseHotSpot::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

bool UnpauseHotSpot::handleEvent(const InputEvent& event)
{
    // Returning false reports the event as not handled, which covers other buttons, other event
    // kinds and presses outside the rectangle.
    if (event.kind != InputPointerDown || event.code != LeftButton)
        return false;
    if (!rect().containsPoint(pointerX(event), pointerY(event)))
        return false;
    unpause();
    return true;
}

void UnpauseHotSpot::unpause()
{
    showElement(slot(Slot::Plate));
    if (Widget* board = slot(Slot::Board)) {
        // While the cards of a new level are still spreading, the opening gives the board
        // its flags itself: here it is only drawn again.
        Widget* area = slot(Slot::LevelArea);
        // The board gets the ordinary showElement, with all three visible flags, when the level
        // area is missing, of another kind or no longer opening.
        if (auto* level = kindCast<LevelArea>(area); level && level->isOpening())
            level->restoreBoardForOpening();
        else
            showElement(board);
    }
    // Waking gives back update and events but leaves the render flag as it was.
    wakeElement(slot(Slot::Underlay));
    hideElement(slot(Slot::Overlay));
    // Without an application link the elements are still restored, but nothing resumes the game.
    if (m_application)
        m_application->resumeGame();
}

}
