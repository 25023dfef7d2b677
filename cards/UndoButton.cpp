#include "cards/UndoButton.h"

#include "cards/CardBoard.h"
#include "cards/UndoBox.h"
#include "xui/Score.h"

namespace quillory {

const ElementClass UndoButton::elementClass { "kx", "undobutton", UndoButton::Kind, createElement<UndoButton> };

UndoButton::UndoButton()
    : Button(Kind)
{
}

bool UndoButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || Button::isKindOf(kind);
}

void UndoButton::onClick()
{
    UndoBox* box = m_board ? m_board->undoBox() : nullptr;
    if (!box)
        return;
    // Ending the shakes ends a hint that is showing, and with it the board's busy flag: a
    // press during a hint only ends the hint.
    const bool hintShowing = m_board->isBusy();
    m_board->stopAllShakes();
    if (hintShowing) {
        m_board->setBusy(false);
        return;
    }
    m_board->deselect();
    if (!box->specialsSettled() || !box->undo(m_board))
        return;
    const int score = box->popScore();
    if (Score* display = m_board->score())
        display->setScore(score);
    m_board->playUndoSound();
}

}
