/*
 * Runs the shuffle as a state machine: begin takes input away from the board, pile and undo box
 * and gathers the free cards, then step is given the state it last returned until it answers Idle.
 * What lasts between updates, the card index and the timer, lives in the SequenceWork passed in.
 * step starts and asks the timer but doesn't advance it, so the caller has to, or the two waits
 * never end.
 */
#include "adventure/ShuffleSequence.h"

#include "adventure/SequenceWork.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/UndoBox.h"
#include "platform/PointerState.h"
#include "xui/EventTraversal.h"
#include "xui/Sfx.h"

namespace quillory {

namespace {

    constexpr float WaitAfterTurning = 0.25f;

    InputEvent pointerMotionHere()
    {
        PointerState pointer = readPointerState();
        InputEvent motion;
        motion.kind = InputPointerMotion;
        motion.x = static_cast<uint16_t>(pointer.x);
        motion.y = static_cast<uint16_t>(pointer.y);
        motion.code = pointer.buttons;
        motion.buttonState = pointer.buttons;
        return motion;
    }

}

void ShuffleSequence::begin(SequenceWork& work)
{
    const CardScreenParts& parts = work.parts;
    if (Sfx* sound = parts.board->soundSlot(BoardSound::Shuffle))
        sound->play();
    parts.holdLayoutChildren();
    // The board keeps drawing and animating its cards but takes no presses meanwhile.
    parts.board->clearFlags(FlagEvents);
    parts.board->setFlags(FlagUpdate | FlagRender, true);
    if (parts.pile)
        parts.pile->clearFlags(FlagEvents);
    if (parts.undoBox)
        parts.undoBox->clearFlags(FlagEvents);
    work.collectFreeCards();
}

LevelAreaState ShuffleSequence::step(LevelAreaState state, SequenceWork& work, Element* root)
{
    using S = LevelAreaState;
    const CardScreenParts& parts = work.parts;
    switch (state) {
    case S::TurnFreeCardsDown:
        // nextCard is 0 only on this step's first update, so the pile is recycled once, however
        // many updates the turning takes.
        if (work.nextCard == 0 && parts.pile)
            parts.pile->recycle();
        if (!work.turnNextCard(Orientation::FaceDown, TurnOrder::LastToFirst))
            return state;
        work.timer.start(WaitAfterTurning);
        return S::WaitAfterTurningDown;
    case S::WaitAfterTurningDown:
        return work.timer.done() ? S::ShuffleValues : state;
    case S::ShuffleValues:
        parts.board->setRefreshEnabled(false);
        parts.board->setFlags(FlagUpdate, true);
        parts.board->shuffleValues();
        // Turning the cards down left nextCard at the card count; without this reset the next step
        // would skip the deal and end at once.
        work.nextCard = 0;
        return S::TurnShuffledCardsUp;
    case S::TurnShuffledCardsUp:
        if (work.nextCard == 0 && parts.pile)
            parts.pile->deal();
        if (!work.turnNextCard(Orientation::FaceUp, TurnOrder::FirstToLast))
            return state;
        work.timer.start(WaitAfterTurning);
        return S::WaitAfterShuffledTurn;
    case S::WaitAfterShuffledTurn:
        return work.timer.done() ? S::WaitForStockDeal : state;
    case S::WaitForStockDeal:
        // A missing pile counts as done dealing, so a board without one passes straight on.
        return parts.pile && parts.pile->isDealing() ? state : S::GiveShuffledBoardBack;
    case S::GiveShuffledBoardBack:
        giveBoardBack(work, root);
        return S::Idle;
    default:
        return state;
    }
}

void ShuffleSequence::giveBoardBack(SequenceWork& work, Element* root)
{
    const CardScreenParts& parts = work.parts;
    // Input returns before the motion is sent, because begin cleared the board's events flag.
    parts.giveInputBack();
    parts.board->refreshMatchesDisplay();
    if (root)
        EventTraversal(pointerMotionHere()).run(root);
}

}
