/*
 * Plays a level's opening as a state machine whose current state is kept by the caller. begin
 * comes first, then step is called on each update with the state it last returned, until that is
 * Idle. Waits use the timer in SequenceWork, started on leaving one state and asked in the next.
 * The places saved while gathering drive the spreading and are dropped at the end.
 */
#include "adventure/OpeningSequence.h"

#include "adventure/SequenceWork.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/UndoBox.h"
#include "xui/Image.h"
#include "xui/Sfx.h"

#include <algorithm>

namespace quillory {

namespace {

    // The table picture fades in over this time; the cards come once it is mostly there.
    constexpr float TableFadeSeconds = 0.4f;
    constexpr float TableAlphaForCards = 0.8f;
    constexpr float PileFadeSeconds = 1.0f;
    constexpr float WaitBeforeDeal = 0.5f;
    constexpr float WaitAfterTurningUp = 0.1f;
    constexpr float WaitAfterStockDeal = 0.8f;
    // The cards gather around the middle of the canvas.
    constexpr int32_t CanvasMiddleX = 400;
    constexpr int32_t CanvasMiddleY = 300;

    int32_t between(int32_t from, int32_t to, float t)
    {
        // The offset is cut towards zero to whole pixels: from 364 to 100 at t = 0.5 it is -132,
        // which gives 232.
        return from + static_cast<int32_t>(static_cast<float>(to - from) * t);
    }

}

void OpeningSequence::begin(SequenceWork& work)
{
    clear();
    const CardScreenParts& parts = work.parts;
    parts.holdLayoutChildren();
    // The board and the background must exist; only the pile and the undo box may be absent.
    parts.board->clearFlags(FlagsVisible);
    if (parts.pile)
        parts.pile->clearFlags(FlagsVisible);
    if (parts.undoBox)
        parts.undoBox->clearFlags(FlagsVisible);
    // Cards fly about during the opening: the pointer must not pick a hover card from them.
    for (Card* card : parts.boardCards())
        card->setHoverCheck(false);
    parts.background->setAlpha(0.0f);
}

void OpeningSequence::clear()
{
    m_homePositions.clear();
    m_gatherX = 0;
    m_gatherY = 0;
    m_progress = 0.0f;
}

LevelAreaState OpeningSequence::step(LevelAreaState state, float dt, SequenceWork& work, Sfx* loadSound)
{
    using S = LevelAreaState;
    switch (state) {
    case S::WaitThenFadeInTable:
        return work.timer.done() ? fadeInTable(work) : state;
    case S::GatherCards:
        gather(work, loadSound);
        return S::SpreadCards;
    case S::SpreadCards:
        return spread(dt, work);
    case S::ShowPileAndUndoBox:
        showPileAndUndoBox(work);
        work.timer.start(WaitBeforeDeal);
        return S::DealWhenReady;
    case S::DealWhenReady:
        // The wait is shorter than the pile's fade, 0.5 against 1.0, so the deal begins while the
        // pile and the undo box are still fading in.
        if (!work.timer.done())
            return state;
        deal(work);
        return S::TurnFreeCardsUp;
    case S::TurnFreeCardsUp:
        // Asked again on each update until it answers true. The following wait starts only then,
        // so it does not depend on how many cards had to be turned.
        if (!work.turnNextCard(Orientation::FaceUp, TurnOrder::FirstToLast))
            return state;
        work.timer.start(WaitAfterTurningUp);
        return S::WaitAfterTurningUp;
    case S::WaitAfterTurningUp:
        return work.timer.done() ? S::DealStock : state;
    case S::DealStock:
        if (work.parts.pile)
            work.parts.pile->deal();
        work.timer.start(WaitAfterStockDeal);
        return S::WaitAfterStockDeal;
    case S::WaitAfterStockDeal:
        return work.timer.done() ? S::GiveBoardToPlayer : state;
    case S::GiveBoardToPlayer:
        giveBoardToPlayer(work);
        return S::Idle;
    // States that do not belong to the opening come back unchanged.
    default:
        return state;
    }
}

LevelAreaState OpeningSequence::fadeInTable(SequenceWork& work)
{
    // The wait is over (a finished timer stays done), so this runs on every update until
    // the table picture is bright enough.
    Image& table = *work.parts.background;
    if (table.alpha() >= TableAlphaForCards)
        return LevelAreaState::GatherCards;
    // Started only when no fade is running, because this step repeats and would otherwise begin
    // the fade anew on every update. The threshold of 0.8 lets the cards come while the fade is
    // still under way.
    if (!table.fading())
        table.fadeTo(1.0f, TableFadeSeconds);
    return LevelAreaState::WaitThenFadeInTable;
}

void OpeningSequence::gather(SequenceWork& work, Sfx* loadSound)
{
    CardBoard& board = *work.parts.board;
    const std::vector<Card*> cards = work.parts.boardCards();
    // The first card's size stands for all of them. A card of 72 by 96 would gather at 400 - 36 =
    // 364 and 300 - 48 = 252, which centres it on the canvas. Without cards nothing is moved to
    // the point.
    Widget::Size size = cards.empty() ? Widget::Size {} : cards.front()->size();
    m_gatherX = CanvasMiddleX - size.w / 2;
    m_gatherY = CanvasMiddleY - size.h / 2;
    m_homePositions.clear();
    for (Card* card : cards) {
        // Saved before the move, since the card's own place is lost once setPosition has run.
        m_homePositions[card] = card->rect();
        card->setPosition(m_gatherX, m_gatherY);
        card->setOrientation(Orientation::FaceDown);
    }
    // Only drawing is turned on here; the board's updating follows in showPileAndUndoBox, when the
    // cards are back in their places.
    board.setFlags(FlagRender, true);
    board.clearGhosts();
    if (loadSound)
        loadSound->play();
    m_progress = 0.0f;
}

LevelAreaState OpeningSequence::spread(float dt, SequenceWork& work)
{
    // dt is added unscaled, so the spread lasts one second. The cap makes the last value exactly
    // 1, which the tests below use as the sign of arrival; a frame of 2 seconds would finish the
    // spread at once.
    m_progress = std::min(m_progress + dt, 1.0f);
    for (Card* card : work.parts.boardCards()) {
        auto home = m_homePositions.find(card);
        // A card that was not on the board when the others gathered has no saved place and is left
        // where it stands.
        if (home == m_homePositions.end())
            continue;
        if (m_progress >= 1.0f)
            card->setPosition(home->second.x, home->second.y);
        else
            card->setPosition(between(m_gatherX, home->second.x, m_progress), between(m_gatherY, home->second.y, m_progress));
    }
    return m_progress >= 1.0f ? LevelAreaState::ShowPileAndUndoBox : LevelAreaState::SpreadCards;
}

void OpeningSequence::showPileAndUndoBox(SequenceWork& work)
{
    const CardScreenParts& parts = work.parts;
    if (parts.pile) {
        parts.pile->recycle();
        // Made transparent before its drawing is turned on, so the pile does not show at full
        // strength before the fade.
        parts.pile->setAlpha(0.0f);
        parts.pile->fadeTo(1.0f, PileFadeSeconds);
        parts.pile->setFlags(FlagUpdate | FlagRender, true);
    }
    if (parts.undoBox) {
        parts.undoBox->setAlpha(0.0f);
        parts.undoBox->fadeTo(1.0f, PileFadeSeconds);
        parts.undoBox->setFlags(FlagUpdate | FlagRender, true);
    }
    // The opening turns the free cards itself; the board must not do it for them.
    parts.board->setRefreshEnabled(false);
    parts.board->setFlags(FlagUpdate, true);
    // Has to happen before the state TurnFreeCardsUp, which turns the cards one by one.
    work.collectFreeCards();
}

void OpeningSequence::deal(SequenceWork& work)
{
    work.parts.board->deal();
    // Lifts the hover ban from begin, as the cards no longer fly about.
    for (Card* card : work.parts.boardCards())
        card->setHoverCheck(true);
    // Rewinds the shared index, whatever an earlier sequence left in it, before the turning
    // starts.
    work.nextCard = 0;
}

void OpeningSequence::giveBoardToPlayer(SequenceWork& work)
{
    work.parts.giveInputBack();
    // The keys are plain card pointers, so none are kept beyond the opening.
    m_homePositions.clear();
}

}
