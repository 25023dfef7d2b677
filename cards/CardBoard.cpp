/*
 * Turns pointer input into card hover, selection and matches, and decides when a level has come to
 * its end. A pointer event finds a card through cardAt; motion moves the hover, and a press either
 * selects the hovered card or hands a pair to BoardMatch. Work that has to wait is only flagged
 * and is done in update: the key's flight, turning covered and freed cards, then the end-of-level
 * check once the effects have run out. The hovered and the selected card are tracked apart, and a
 * card moves from one role to the other in select and release.
 */
#include "cards/CardBoard.h"
#include "cards/WorldBounds.h"

#include "cards/BoardCensus.h"
#include "cards/BoardMatch.h"
#include "cards/Card.h"
#include "cards/CardGameHost.h"
#include "cards/CardPile.h"
#include "cards/SelectionHighlight.h"
#include "cards/UndoBox.h"
#include "platform/Font.h"
#include "platform/Painter.h"
#include "xui/AttributeContext.h"
#include "xui/Clock.h"
#include "xui/HitTester.h"
#include "xui/Image.h"
#include "xui/Label.h"
#include "xui/PointerPosition.h"
#include "xui/Score.h"
#include "xui/Sfx.h"

#include <algorithm>

namespace quillory {

namespace {

    // The sounds that stop whenever a special card is used, let go or undone.
    constexpr int SpecialSounds[] = { BoardSound::Key, BoardSound::Joker, BoardSound::Magnet };

    // The sound a selected special card plays until it is used or let go; -1 for the others.
    int specialSound(CardCategory category)
    {
        switch (category) {
        case CardCategory::Key:
            return BoardSound::Key;
        case CardCategory::Joker:
            return BoardSound::Joker;
        case CardCategory::Magnet:
            return BoardSound::Magnet;
        // Locks land here with the playing cards, so callers test for a slot of zero or more
        // before using it.
        default:
            return -1;
        }
    }

    void applyCardBoardAttributes(AttributeContext& a)
    {
        // The cast holds because this reader is registered only with CardBoard's own element
        // class.
        auto& board = static_cast<CardBoard&>(a.element);
        board.readSounds(a);
        board.setSeed(a.integer("seed"));
        board.setDifficultyValue(a.integer("difficulty"));
    }

    bool isCard(const Element* element)
    {
        return element && element->isKindOf(Card::Kind);
    }

}

const ElementClass CardBoard::elementClass { "kx", "cardboard", CardBoard::Kind, createElement<CardBoard>,
    applyCardBoardAttributes };

CardBoard::CardBoard()
    : Container(Kind)
{
}

CardBoard::~CardBoard() = default;

bool CardBoard::isKindOf(ElementKind kind) const
{
    return kind == Kind || Container::isKindOf(kind);
}

// Sounds.

void CardBoard::stopSpecialSounds()
{
    for (int slot : SpecialSounds)
        m_sounds.stop(slot);
}

void CardBoard::pauseSpecialSounds()
{
    for (int slot : SpecialSounds)
        m_sounds.pause(slot);
}

void CardBoard::resumeSpecialSounds()
{
    if (!m_selectedCard)
        return;
    if (int slot = specialSound(m_selectedCard->category()); slot >= 0)
        m_sounds.resume(slot);
}

void CardBoard::playUndoSound()
{
    stopSpecialSounds();
    play(BoardSound::Undo);
}

// Dealing.

void CardBoard::setDifficulty(int difficulty)
{
    m_difficulty = difficulty;
    // Random cards lose their old value and suit before the new deal; fixed cards keep theirs.
    for (Widget* child : children()) {
        if (!isCard(child))
            continue;
        auto* card = static_cast<Card*>(child);
        if (card->category() == CardCategory::Random) {
            card->setValue(0);
            card->setSuit(Suit::None);
        }
    }
    deal();
}

// Freeness.

void CardBoard::refreshFreeCards()
{
    for (int32_t i = count() - 1; i >= 0; --i) {
        Widget* child = childAt(i);
        if (!isCard(child))
            continue;
        auto* card = static_cast<Card*>(child);
        bool covered = isCovered(*card);
        // A card turning over is judged by the side it will end on. One that became covered
        // or free again meanwhile cannot turn yet, so the board looks again next update.
        Orientation side = card->isFlipping() ? otherSide(card->orientation()) : card->orientation();
        // Example: a face-down card is turning up, so its side counts as face up. If it is covered
        // again meanwhile, the two disagree, the refresh is asked for again on each pass, and once
        // the turn has ended the card is turned back down.
        if ((covered && side == Orientation::FaceUp) || (!covered && side == Orientation::FaceDown)) {
            if (card->isFlipping())
                m_refreshNeeded = true;
            else
                card->turnOver();
        }
    }
    if (m_pile)
        m_pile->layout();
    recount();
}

void CardBoard::recount()
{
    if (m_matchesLabel)
        m_matchesLabel->recount();
}

void CardBoard::notifyLockOpened()
{
    // Only the first call asks for a refresh; further calls change nothing until stepKeyFlight
    // clears the latch.
    if (!m_lockOpenedLatch)
        m_refreshNeeded = true;
    m_lockOpenedLatch = true;
}

// Hover and selection.

Card* CardBoard::cardAt(int32_t x, int32_t y)
{
    PixelHitTester tester;
    Widget* hit = tester.pick(this, x, y, 1);
    if (isCard(hit))
        return static_cast<Card*>(hit);
    // The pile lies inside the board: its plates are measured from the board's corner.
    if (m_pile)
        return m_pile->cardAt(x - this->x(), y - this->y());
    return nullptr;
}

void CardBoard::setHoverState(Card& card, CardState state)
{
    card.setState(state);
    // The double is what shows while a card shakes, so it takes the same state. This goes from
    // source to double only: a double's partner is the source, for which isShakeDouble is false.
    if (Card* partner = card.partner(); partner && partner->isShakeDouble())
        partner->setState(state);
}

void CardBoard::setHover(Card* card)
{
    // Staying on the same card changes nothing; null passes on, to clear the hover.
    if (card == m_hoverCard && card)
        return;
    if (m_hoverCard)
        setHoverState(*m_hoverCard, CardState::Normal);
    m_hoverCard = nullptr;
    // The selected card is passed over, since the hover state would overwrite its selected one. A
    // face-down card leaves the board with no hover at all.
    if (card && card != m_selectedCard && card->orientation() == Orientation::FaceUp) {
        setHoverState(*card, CardState::Hover);
        m_hoverCard = card;
    }
}

void CardBoard::deselect()
{
    if (!m_selectedCard)
        return;
    if (m_selectedCard->isSpecial() && m_selectedCard->category() != CardCategory::Lock)
        stopSpecialSounds();
    m_selectedCard->setState(CardState::Normal);
    m_selectedCard = nullptr;
}

bool CardBoard::handleEvent(const InputEvent& event)
{
    if (event.kind == InputPointerMotion) {
        setHover(cardAt(pointerX(event), pointerY(event)));
    } else if (event.kind == InputPointerUp && event.code == LeftButton) {
        release();
    } else if (event.kind == InputPointerDown && event.code == LeftButton) {
        pressAt(pointerX(event), pointerY(event));
    }
    return false;
}

void CardBoard::release()
{
    if (!m_deselectOnRelease)
        return;
    m_deselectOnRelease = false;
    Card* card = m_selectedCard;
    // The selection can end between press and release, as when recordLevelEnd deselects.
    if (!card)
        return;
    m_selectedCard = nullptr;
    if (m_hoverCard && m_hoverCard != card)
        setHoverState(*m_hoverCard, CardState::Normal);
    // The card let go becomes the hover card at once, so another press can select it without a
    // pointer motion in between.
    m_hoverCard = card;
    setHoverState(*card, CardState::Hover);
    stopSpecialSounds();
    if (!card->isSpecial())
        play(BoardSound::CardFree);
}

MatchKind CardBoard::matchKind(const Card* selected, const Card& pressed) const
{
    return BoardMatch::kindOf(*this, selected, pressed);
}

void CardBoard::pressAt(int32_t x, int32_t y)
{
    Card* pressed = cardAt(x, y);
    if (!pressed)
        return;
    if (m_host)
        m_host->resetAutoHintCountdown();
    // A press normally counts only on the hovered card, because select works from m_hoverCard and
    // not from the pressed card. Locks pass as targets, and a selected magnet also reaches playing
    // cards that cannot be hovered, such as those lying face down.
    if (pressed != m_hoverCard && pressed->category() != CardCategory::Lock) {
        bool magnetReach
            = m_selectedCard && m_selectedCard->category() == CardCategory::Magnet && !pressed->isSpecial();
        if (!magnetReach) {
            // setHover skips the selected card, so a second press on it arrives here; it is let go
            // when the button comes up.
            if (pressed == m_selectedCard) {
                m_deselectOnRelease = true;
            } else if (pressed->orientation() == Orientation::FaceDown) {
                // A pile card sits in a child of the pile, hence the grandparent. Pressing one
                // that is face down stays silent.
                bool inPile = m_pile && pressed->parent() && pressed->parent()->parent() == m_pile;
                if (!inPile)
                    play(BoardSound::CardNotFree);
            }
            return;
        }
    }
    MatchKind kind = matchKind(m_selectedCard, *pressed);
    stopSpecialSounds();
    // Without an undo box no match is carried out, and the press can only select. The call below
    // dereferences the selection, so kindOf must answer None when nothing is selected.
    if (kind == MatchKind::None || !m_undoBox) {
        select();
        return;
    }
    BoardMatch::perform(*this, kind, *m_selectedCard, *pressed, x, y);
}

void CardBoard::select()
{
    Card* card = m_hoverCard;
    if (!card || card->category() == CardCategory::Lock)
        return;
    if (m_selectedCard && m_selectedCard != card)
        m_selectedCard->setState(CardState::Normal);
    m_selectedCard = card;
    card->setState(CardState::Selected);
    // Picking a shaking card ends every shake; picking a still one leaves the others shaking.
    if (card->partner()) {
        card->endShakeNow();
        stopAllShakes();
    }
    // If the card stayed the hover card, the next setHover would put it back to Normal while it is
    // selected.
    m_hoverCard = nullptr;
    stopSpecialSounds();
    const int special = specialSound(card->category());
    play(special >= 0 ? special : BoardSound::CardFree);
}

void CardBoard::stepKeyFlight()
{
    findSiblings();
    if (!m_keyFlight.step(x(), y()))
        return;
    play(BoardSound::Lock);
    m_lockOpenedLatch = false;
}

// Floating labels and messages.

Widget* CardBoard::sibling(int places) const
{
    auto* container = kindCast<Container>(parent());
    if (!container)
        return nullptr;
    int index = container->indexOf(this);
    return index < 0 ? nullptr : container->childAt(index + places);
}

void CardBoard::findSiblings()
{
    if (m_siblingsFound)
        return;
    if (!parent())
        return;
    // Set even when a sibling is absent or of another kind, so the lookup is not repeated; without
    // a parent it stays unset and a later call tries again.
    m_siblingsFound = true;
    // The layout must place two labels, an image and two more labels right after the board, in
    // that order. An element put in between shifts them all.
    m_labels.attach(kindCast<Label>(sibling(1)), kindCast<Label>(sibling(2)), kindCast<Label>(sibling(4)),
        kindCast<Label>(sibling(5)));
    m_keyFlight.setImage(kindCast<Image>(sibling(3)));
}

void CardBoard::showScoreLabel(int32_t x, int32_t y, const std::string& text)
{
    findSiblings();
    // The board must be drawn for the floating copy to be made.
    if (m_labels.showScore(x, y, text))
        invalidate(rect());
    // A new label puts off the end-of-level check. Drawing the board sets m_effectsRunning, and
    // update arms the timer again when the effects are over.
    m_settleTimerArmed = false;
}

void CardBoard::showBonusLabel(int32_t x, int32_t y, const std::string& text)
{
    findSiblings();
    if (m_labels.showBonus(x, y, text))
        invalidate(rect());
    m_settleTimerArmed = false;
}

void CardBoard::showEndMessages()
{
    findSiblings();
    m_labels.showEndMessages();
}

void CardBoard::hideEndMessages()
{
    findSiblings();
    m_labels.hideEndMessages();
}

bool CardBoard::endMessagesDone()
{
    return m_labels.endMessagesDone();
}

// Shakes.

void CardBoard::stopAllShakes()
{
    for (Card* card : allCards()) {
        if (card->partner())
            card->endShakeNow();
    }
}

void CardBoard::highlightCategory(CardCategory category)
{
    for (Widget* child : children()) {
        // Only the board's direct children are looked at; cards in the pile sit deeper and do not
        // shake.
        if (isCard(child) && static_cast<Card*>(child)->category() == category)
            static_cast<Card*>(child)->shakeForever(0.02f);
    }
}

void CardBoard::stopHighlight(CardCategory category)
{
    for (Widget* child : children()) {
        if (isCard(child) && static_cast<Card*>(child)->category() == category)
            static_cast<Card*>(child)->stopShake();
    }
}

void CardBoard::addClockSeconds(int seconds)
{
    if (m_clock)
        m_clock->addSeconds(seconds);
}

void CardBoard::resetForLevel()
{
    // The pointers are dropped without a state change on their cards, unlike in recordLevelEnd.
    // The siblings found and a waiting refresh are kept.
    m_pile = nullptr;
    m_undoBox = nullptr;
    m_hoverCard = nullptr;
    m_selectedCard = nullptr;
    m_busy = false;
    m_deselectOnRelease = false;
    m_keyFlight.reset();
    m_effectsRunning = false;
    m_settleTimerArmed = false;
    m_cover.clearGhosts();
}

void CardBoard::recordLevelEnd()
{
    setHover(nullptr);
    deselect();
    stopAllShakes();
}

// The frame.

void CardBoard::update(float dt)
{
    if (m_keyFlight.active())
        stepKeyFlight();
    if (m_refreshNeeded && m_refreshEnabled) {
        // Cleared before the call, because refreshFreeCards may set it again for a card still
        // turning.
        m_refreshNeeded = false;
        refreshFreeCards();
    }
    if (m_effectsRunning) {
        m_labels.advance();
        if (m_labels.floating().empty() && (!m_undoBox || m_undoBox->isIdle()) && !m_keyFlight.active()) {
            m_effectsRunning = false;
            m_settleTimerArmed = true;
        }
    }
    if (m_settleTimerArmed) {
        // With 0.5 seconds left and updates of 0.2, the timer goes to 0.3, 0.1 and below zero, so
        // the check runs in the third update. A timer already at zero runs it in the update that
        // arms it.
        if (m_settleTimer > 0.0f)
            m_settleTimer -= dt;
        if (m_settleTimer <= 0.0f) {
            m_settleTimerArmed = false;
            m_settleTimer = 0.0f;
            endOfLevelCheck();
        }
    }
    checkPlayLock();
}

float CardBoard::stillFor() const
{
    // These mirror the conditions update acts on and must change with them. A refresh that is held
    // back does not count, since update would leave it waiting.
    if (m_keyFlight.active() || (m_refreshNeeded && m_refreshEnabled) || m_effectsRunning || m_settleTimerArmed)
        return 0.0f;
    return StillForever;
}

void CardBoard::checkPlayLock()
{
    if (!m_host)
        return;
    // A magnet's pulled card is in the undo box while it flies and comes back to the board
    // when it lands; a key and lock pair waits there for its flight too. Counting the board
    // only then would lock play with a playing card about to return.
    if (m_undoBox && !m_undoBox->specialsSettled())
        return;
    const int cards = static_cast<int>(allCards().size());
    const int pileCards = m_pile ? m_pile->cardCount() : 0;
    // With 10 cards, 2 of them free specials, and 8 in the pile, 10 - 2 equals 8 and play is
    // disabled; one more playing card on the board gives 9 and play goes on. The host is told
    // again at each update while this holds.
    if (cards - BoardCensus::freeSpecials(*this) == pileCards)
        m_host->disablePlay();
}

void CardBoard::endOfLevelCheck()
{
    const LevelVerdict verdict = levelVerdict(BoardCensus::tally(*this));
    if (verdict == LevelVerdict::Completed) {
        stopAllShakes();
        if (m_host)
            m_host->completeLevel();
        return;
    }
    if (!m_host)
        return;
    switch (verdict) {
    case LevelVerdict::UseSpecialCard:
        m_host->showUseSpecialCardMessage();
        break;
    case LevelVerdict::NoMoreMatches:
        m_host->showNoMoreMatchesMessage();
        break;
    case LevelVerdict::SingleCard:
        m_host->showSingleCardMessage();
        break;
    default:
        break;
    }
}

void CardBoard::render(Painter& painter)
{
    findSiblings();
    // The floating copies depend on drawing, so the effects are marked as running here and update
    // moves them on.
    if (m_labels.floatPending(parent()))
        m_effectsRunning = true;
    Container::render(painter);
}

void CardBoard::invalidateSelectionArea(const Card& card)
{
    // The area is in world coordinates. For a board at world x 300 whose own x is 100, the parent
    // starts at 200, which is taken off below.
    Rect area = SelectionHighlight::area(card);
    if (area.isEmpty())
        return;
    // invalidate takes the board's parent's coordinates.
    invalidate(area.translated(-(worldBounds(*this).x - x()), -(worldBounds(*this).y - y())));
}

void CardBoard::renderOverlay(Painter& painter)
{
    SelectionHighlight::render(*this, painter, worldBounds(*this).x - x(), worldBounds(*this).y - y());
}

}
