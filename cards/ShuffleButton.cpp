#include "cards/ShuffleButton.h"

#include "cards/CardBoard.h"
#include "cards/CardGameHost.h"
#include "cards/UndoBox.h"

namespace quillory {

namespace {

    // Where the clock penalty text floats up, at the foot of the screen.
    constexpr int PenaltyLabelY = 600;

}

const ElementClass ShuffleButton::elementClass { "kx", "shufflebutton", ShuffleButton::Kind,
    createElement<ShuffleButton> };

ShuffleButton::ShuffleButton()
    : Button(Kind)
{
}

bool ShuffleButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || Button::isKindOf(kind);
}

void ShuffleButton::onClick()
{
    if (m_board) {
        // As with undo, a press while a hint shows only ends the hint.
        const bool hintShowing = m_board->isBusy();
        m_board->stopAllShakes();
        UndoBox* box = m_board->undoBox();
        CardGameHost* host = m_board->host();
        if (hintShowing) {
            m_board->setBusy(false);
        } else if ((!box || box->specialsSettled()) && host) {
            m_board->deselect();
            host->startShuffleSequence();
            m_board->showScoreLabel(x(), PenaltyLabelY, " + 30 seconds");
            m_board->addClockSeconds(ClockPenaltySeconds);
        }
    }
    // The sequence takes the screen's input away, so the button cannot wait for the
    // pointer to leave it.
    setState(static_cast<int>(ButtonState::Normal));
}

}
