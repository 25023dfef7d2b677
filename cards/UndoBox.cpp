/*
 * Moves each matched pair off the layout onto two plates and can send it back again. A match
 * appends two history entries, the selected card's first, plus a move that names them by index;
 * update then steps each listed move until the pair lands or is home. A move's kind is 1 on the
 * way in, 2 on the way back and 0 when finished, and finished moves are dropped at the end of the
 * update. Since entries are addressed by index, erasing a returned pair must also renumber the
 * moves that point past it. Plate sizes and margins come from the card set, and the box resizes
 * around its centre when they change.
 */
#include "cards/UndoBox.h"
#include "cards/WorldBounds.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardSet.h"
#include "cards/JokerSweep.h"
#include "cards/MagnetLanding.h"
#include "cards/UndoFlight.h"
#include "cards/UndoReturn.h"
#include "platform/Painter.h"
#include "xui/AttributeContext.h"
#include "xui/ValueParsers.h"

#include <algorithm>

namespace quillory {

namespace {

    // A set reference that is not found leaves the present set alone, but alignment and spacing
    // are written on each run: any alignment text other than "vertical" gives Horizontal.
    void applyUndoBoxAttributes(AttributeContext& a)
    {
        auto& box = static_cast<UndoBox&>(a.element);
        // The box's size always follows from its plates.
        box.setAutoBounds(false, false, false, false);
        if (auto* set = static_cast<CardSet*>(a.referenceOfKind("set", CardSet::Kind)))
            box.setCardSet(set);
        box.setAlignment(a.value("alignment") == "vertical" ? PlateAlignment::Vertical : PlateAlignment::Horizontal);
        box.setSpacing(a.coordinate("spacing"));
    }

    // A null card holds no category, so the answer is false.
    bool holdsCategory(const Card* card, std::initializer_list<CardCategory> categories)
    {
        return card && std::find(categories.begin(), categories.end(), card->category()) != categories.end();
    }

}

const ElementClass UndoBox::elementClass { "kx", "undobox", UndoBox::Kind, createElement<UndoBox>,
    applyUndoBoxAttributes };

UndoBox::UndoBox()
    : Container(Kind)
{
    setAutoBounds(false, false, false, false);
}

UndoBox::~UndoBox() = default;

bool UndoBox::isKindOf(ElementKind kind) const
{
    return kind == Kind || Container::isKindOf(kind);
}

// Cards already in the box get the new set too, and the layout is redone because plate sizes come
// from it. With a null set the box shrinks to zero size.
void UndoBox::setCardSet(CardSet* set)
{
    m_cardSet = set;
    for (Widget* child : children()) {
        if (auto* card = kindCast<Card>(child))
            card->setCardSet(set);
    }
    layout();
}

void UndoBox::setAlignment(PlateAlignment alignment)
{
    m_alignment = alignment;
    layout();
}

void UndoBox::setSpacing(int spacing)
{
    // Kept within the coordinate range so the box's size stays a sum that cannot overflow.
    m_spacing = std::clamp(spacing, -CoordinateLimit, CoordinateLimit);
    layout();
}

// Any slot other than 1 gives the first plate, at the box's origin. With plates of 80 by 100 and a
// spacing of 10, slot 1 lies at (90, 0) when horizontal and at (0, 110) when vertical.
Rect UndoBox::plateRect(int slot) const
{
    Surface* plate = m_cardSet ? m_cardSet->slot(CardSlot::UndoPlate) : nullptr;
    int p = plate ? plate->width() : 0;
    int q = plate ? plate->height() : 0;
    if (slot != 1)
        return { 0, 0, p, q };
    if (m_alignment == PlateAlignment::Vertical)
        return { 0, q + m_spacing, p, q };
    return { p + m_spacing, 0, p, q };
}

// The margins shift only the corner; width and height remain those of the plate, not of a card.
Rect UndoBox::slotPosition(int slot) const
{
    Rect plate = plateRect(slot);
    int left = m_cardSet ? m_cardSet->undoPlateLeftMargin() : 0;
    int top = m_cardSet ? m_cardSet->undoPlateTopMargin() : 0;
    return { plate.x + left, plate.y + top, plate.w, plate.h };
}

// Sizes the box to hold both plates and the gap: 80 by 100 plates with a spacing of 10 give 170 by
// 100 side by side, or 80 by 210 stacked.
void UndoBox::layout()
{
    Surface* plate = m_cardSet ? m_cardSet->slot(CardSlot::UndoPlate) : nullptr;
    int p = plate ? plate->width() : 0;
    int q = plate ? plate->height() : 0;
    int w = m_alignment == PlateAlignment::Vertical ? p : 2 * p + m_spacing;
    int h = m_alignment == PlateAlignment::Vertical ? 2 * q + m_spacing : q;
    // Without a plate image the spacing alone must not give the box a size.
    if (!plate) {
        w = 0;
        h = 0;
    }
    // The centre is taken from the old rectangle before it is replaced, so the box grows and
    // shrinks around the same point.
    int cx = x() + width() / 2;
    int cy = y() + height() / 2;
    setRect(cx - w / 2, cy - h / 2, w, h, Notify::Yes);
    invalidateSelf();
}

void UndoBox::onRectChanged(int32_t, int32_t, int32_t, int32_t)
{
    // Cards at rest sit on their plates; cards in flight keep their course.
    for (size_t i = 0; i < m_history.size(); ++i) {
        const HistoryEntry& entry = m_history[i];
        bool moving = std::any_of(m_moves.begin(), m_moves.end(),
            [&](const BoxMove& move) { return move.older == i || move.newer == i; });
        if (moving || entry.status != 0)
            continue;
        Card* shown = entry.replacement ? entry.replacement : entry.card;
        // A card a magnet pulled may stand outside the box, where a position in box coordinates
        // would be wrong.
        if (shown && shown->parent() == this) {
            Rect target = slotPosition(entry.slot);
            shown->setPosition(target.x, target.y);
        }
    }
}

// The new position is the difference of two screen positions: a card at (300, 200) taken into a
// box at (40, 500) gets (260, -300). Negative values are normal for cards that come from above or
// left of the box.
void UndoBox::takeIn(Card& card)
{
    // The screen position has to be read while the card still hangs in its old parent.
    Rect world = worldBounds(card);
    if (auto* container = kindCast<Container>(card.parent()))
        container->remove(&card);
    card.setHoverCheck(false);
    Rect boxWorld = worldBounds(*this);
    card.setRect(world.x - boxWorld.x, world.y - boxWorld.y, card.width(), card.height(), Notify::No);
    add(&card);
    card.invalidateSelf();
}

// Builds both entries completely before either card of the pair is moved, because places, outlines
// and rotations are read from the cards where they lie. Only the selected card is tested for being
// a joker or a magnet. A null argument records nothing.
void UndoBox::recordMatch(CardBoard* board, Card* selected, Card* pressed)
{
    if (!board || !selected || !pressed)
        return;
    m_board = board;
    auto parentOf = [](Card& card) -> Container* {
        return kindCast<Container>(card.parent());
    };
    // Only the board keeps places by index; pile cards go back on top of their stack.
    auto boardIndexOf = [&](Card& card) {
        Container* parent = parentOf(card);
        return parent == board ? board->indexOf(&card) : -1;
    };

    std::vector<Extra> swept;
    if (selected->category() == CardCategory::Joker) {
        std::vector<Card*> cards = cardsSweptBy(*board, *pressed);
        // Each index is taken just before its card leaves, so that putting the cards back
        // last first gives every one its own place again.
        for (Card* card : cards) {
            Extra extra;
            extra.card = card;
            extra.parent = parentOf(*card);
            extra.index = boardIndexOf(*card);
            extra.rotation = card->rotation();
            extra.origin = card->rect();
            swept.push_back(extra);
            takeIn(*card);
        }
    }

    auto entryFor = [&](Card& card) {
        HistoryEntry entry;
        entry.card = &card;
        entry.shape = OrientedBox::of(card);
        entry.origin = card.rect();
        entry.rotation = card.rotation();
        entry.parent = parentOf(card);
        entry.index = boardIndexOf(card);
        return entry;
    };
    // Both indexes are taken after the swept cards have left but while both cards of the pair are
    // still in place. Whoever needs an index with the partner gone must go through
    // indexWithoutPartner: for cards at 7 and 3 it gives 6 and 3.
    HistoryEntry selectedEntry = entryFor(*selected);
    HistoryEntry pressedEntry = entryFor(*pressed);
    pressedEntry.extras = std::move(swept);

    const bool magnet = selected->category() == CardCategory::Magnet;
    if (magnet) {
        // The ghost stands where the magnet will be among the cards left behind.
        if (selectedEntry.parent == board)
            board->addGhost(selectedEntry.shape, indexWithoutPartner(selectedEntry, pressedEntry));
        Extra pulled;
        pulled.card = pressed;
        pulled.parent = pressedEntry.parent;
        pulled.index = pressedEntry.index;
        pulled.rotation = pressed->rotation();
        pulled.origin = pressed->rect();
        pressedEntry.extras.push_back(pulled);
    }

    const Rect selectedWorld = worldBounds(*selected);
    // The card further left on screen gets plate 0, which keeps the flight paths from crossing
    // sideways; with equal x the selected card gets it.
    if (worldBounds(*pressed).x < selectedWorld.x) {
        pressedEntry.slot = 0;
        selectedEntry.slot = 1;
    } else {
        selectedEntry.slot = 0;
        pressedEntry.slot = 1;
    }
    Rect selectedTarget = slotPosition(selectedEntry.slot);
    selectedEntry.targetX = selectedTarget.x;
    selectedEntry.targetY = selectedTarget.y;
    selectedEntry.targetRotation = 0.0f;
    // The magnet flies to its plate while the pressed card goes to the magnet's old place and
    // rotation. That place is turned into box coordinates because both cards fly as children of
    // the box.
    if (magnet) {
        Rect boxWorld = worldBounds(*this);
        pressedEntry.targetX = selectedWorld.x - boxWorld.x;
        pressedEntry.targetY = selectedWorld.y - boxWorld.y;
        pressedEntry.targetRotation = selected->rotation();
    } else {
        Rect pressedTarget = slotPosition(pressedEntry.slot);
        pressedEntry.targetX = pressedTarget.x;
        pressedEntry.targetY = pressedTarget.y;
        pressedEntry.targetRotation = 0.0f;
    }

    // The selected card goes first, at the even index. Later steps rely on this: they look for the
    // joker, magnet or key in the older entry and for the extras in the newer one.
    m_history.push_back(std::move(selectedEntry));
    m_history.push_back(std::move(pressedEntry));
    takeIn(*selected);
    takeIn(*pressed);
    m_moves.push_back({ 1, m_history.size() - 2, m_history.size() - 1 });
}

void UndoBox::flyIn(BoxMove& move)
{
    HistoryEntry& a = m_history[move.older];
    HistoryEntry& b = m_history[move.newer];
    // A key pair waits at its starting place until the lock reports itself open. Its move stays
    // listed meanwhile, so the box is not idle and canUnlock refuses another key or lock pair.
    if (a.card->category() == CardCategory::Key && b.card->category() == CardCategory::Lock) {
        if (!b.card->isUnlocked())
            return;
        if (m_board)
            m_board->notifyLockOpened();
    }
    if (stepPairIn(a, b))
        settle(move);
}

// Swept cards are only made invisible and stay children of the box, so undo can show them and fly
// them home.
void UndoBox::settle(BoxMove& move)
{
    HistoryEntry& a = m_history[move.older];
    HistoryEntry& b = m_history[move.newer];
    if (a.card->category() == CardCategory::Joker) {
        for (Extra& extra : b.extras)
            extra.card->clearFlags(FlagsVisible);
    }
    if (a.card->category() == CardCategory::Magnet)
        landMagnetPair(*this, a, b, m_board, slotPosition(b.slot));
    a.status = 0;
    b.status = 0;
    move.kind = 0;
    // Only the newest pair stays on the plates. A pair flying back is not at rest and
    // stays in sight until it has landed.
    int previous = newestRestingPair(move.older);
    // The landed pair's own cards are exempt, since a card pulled by a magnet in the earlier pair
    // can be matched later and so belong to both.
    if (previous >= 0)
        setPairSight(size_t(previous), PairSight::Hidden, &a, &b);
}

// An `end` of 6 tries the pairs at 4, 2 and 0 in that order. Pairs in flight back have status 2
// and are passed over.
int UndoBox::newestRestingPair(size_t end) const
{
    size_t pairs = std::min(end, m_history.size()) / 2;
    for (size_t pair = pairs; pair-- > 0;) {
        size_t older = pair * 2;
        if (m_history[older].status == 0 && m_history[older + 1].status == 0)
            return static_cast<int>(older);
    }
    return -1;
}

// Compares cards rather than indexes, because one card can appear in two pairs: first pulled by a
// magnet, later matched itself.
bool UndoBox::cardMoving(const Card* card) const
{
    for (const BoxMove& move : m_moves) {
        if (move.kind != 0 && (m_history[move.older].card == card || m_history[move.newer].card == card))
            return true;
    }
    return false;
}

void UndoBox::setPairSight(size_t older, PairSight sight, const HistoryEntry* keepA, const HistoryEntry* keepB)
{
    for (size_t i = older; i < older + 2 && i < m_history.size(); ++i) {
        const HistoryEntry& entry = m_history[i];
        // A magnet's pulled card is shown by its blank stand-in; it is itself in the box
        // only as the card of a later pair, which keeps it in sight.
        Card* card = entry.replacement ? entry.replacement : entry.card;
        if (!card || card->parent() != this)
            continue;
        if ((keepA && card == keepA->card) || (keepB && card == keepB->card))
            continue;
        if (sight == PairSight::Shown)
            card->setFlags(FlagRender, true);
        else
            card->clearFlags(FlagRender);
        card->invalidateSelf();
    }
}

// Only starts the flight; the entries stay in the history until finishFlyBack. Marking them with
// status 2 lets another undo pick the next older pair while this one is still in the air. On false
// nothing has changed, so the caller must not pop a score.
bool UndoBox::undo(CardBoard* board)
{
    if (!board)
        return false;
    int newest = newestRestingPair(m_history.size());
    if (newest < 0)
        return false;
    const size_t olderIndex = size_t(newest);
    const size_t newerIndex = olderIndex + 1;
    if (cardMoving(m_history[olderIndex].card) || cardMoving(m_history[newerIndex].card))
        return false;
    m_board = board;
    HistoryEntry& e2 = m_history[olderIndex];
    HistoryEntry& e1 = m_history[newerIndex];
    m_moves.push_back({ 2, olderIndex, newerIndex });
    for (HistoryEntry* entry : { &e2, &e1 }) {
        entry->status = 2;
        entry->step = 0;
    }

    // The swept cards hang on the newer entry and were made invisible on landing, so they must be
    // shown again before they fly.
    if (e2.card->category() == CardCategory::Joker) {
        for (Extra& extra : e1.extras) {
            extra.card->setFlags(FlagsVisible, true);
            extra.card->invalidateSelf();
        }
    }
    if (e2.card->category() == CardCategory::Magnet) {
        if (Card* replacement = e1.replacement) {
            e1.replacement = nullptr;
            remove(replacement);
            delete replacement;
        }
        // The pulled card leaves the magnet's place and flies back to its own.
        if (board->hoverCard() == e1.card)
            board->setHover(nullptr);
        takeIn(*e1.card);
    }
    // The cards the pair will cover again are covered at once.
    if (e2.parent == board)
        board->addGhost(e2.shape, indexWithoutPartner(e2, e1));
    if (e1.parent == board)
        board->addGhost(e1.shape, indexWithoutPartner(e1, e2));
    board->requestRefresh();

    // The next older resting pair appears at once, under way or not, so the plates do not look
    // empty while this pair flies off.
    int previous = newestRestingPair(olderIndex);
    if (previous >= 0)
        setPairSight(size_t(previous), PairSight::Shown);
    return true;
}

void UndoBox::flyBack(BoxMove& move)
{
    if (stepPairBack(*this, m_history[move.older], m_history[move.newer]))
        finishFlyBack(move);
}

void UndoBox::finishFlyBack(BoxMove& move)
{
    const size_t olderIndex = move.older;
    const size_t newerIndex = move.newer;
    HistoryEntry& e2 = m_history[olderIndex];
    HistoryEntry& e1 = m_history[newerIndex];
    // Must come before the erase, which invalidates both entry references.
    returnPairToLayout(*this, e2, e1, m_board);

    m_history.erase(m_history.begin() + static_cast<std::ptrdiff_t>(olderIndex),
        m_history.begin() + static_cast<std::ptrdiff_t>(newerIndex) + 1);
    // The move is only marked here, since update is still walking the list. A match made during
    // the flight back lies behind the erased pair: if entries 2 and 3 go, a move for 4 and 5
    // becomes one for 2 and 3.
    move.kind = 0;
    for (BoxMove& other : m_moves) {
        if (other.older > newerIndex)
            other.older -= 2;
        if (other.newer > newerIndex)
            other.newer -= 2;
    }
    if (m_history.size() >= 2)
        setPairSight(m_history.size() - 2, PairSight::Shown);
    // Cards back in the pile move no board card; the board still lays the pile out again
    // and recounts.
    if (m_board)
        m_board->requestRefresh();
}

// Finished moves are removed only after the loop, so no move is skipped or stepped twice in one
// update.
void UndoBox::update(float dt)
{
    if (m_endCountdown > 0.0f)
        m_endCountdown -= dt;
    if (std::optional<float> alpha = m_fade.step(dt))
        setAlpha(*alpha);
    // A finished fly-back renumbers the moves after it, so each is taken by its place.
    for (size_t i = 0; i < m_moves.size(); ++i) {
        if (m_moves[i].kind == 1)
            flyIn(m_moves[i]);
        else if (m_moves[i].kind == 2)
            flyBack(m_moves[i]);
    }
    m_moves.erase(std::remove_if(m_moves.begin(), m_moves.end(), [](const BoxMove& move) { return move.kind == 0; }),
        m_moves.end());
}

// Reports 0 while the countdown, the fade or a move still needs updates, and StillForever
// otherwise.
float UndoBox::stillFor() const
{
    return m_endCountdown > 0.0f || m_fade.isRunning() || !m_moves.empty() ? 0.0f : StillForever;
}

// Only flights in block a key or lock, and a pair with neither is let through whatever is moving.
bool UndoBox::canUnlock(const Card& selected, const Card& pressed) const
{
    auto keyOrLock = [](const Card* card) { return holdsCategory(card, { CardCategory::Key, CardCategory::Lock }); };
    if (!keyOrLock(&selected) && !keyOrLock(&pressed))
        return true;
    for (const BoxMove& move : m_moves) {
        if (move.kind == 1 && (keyOrLock(m_history[move.older].card) || keyOrLock(m_history[move.newer].card)))
            return false;
    }
    return true;
}

// Pairs flying back do not count; undo guards against those itself through cardMoving.
bool UndoBox::specialsSettled() const
{
    for (const BoxMove& move : m_moves) {
        if (move.kind == 1
            && (m_history[move.older].card->isSpecial() || m_history[move.newer].card->isSpecial()))
            return false;
    }
    return true;
}

// Gives 0 on an empty stack. Scores are taken newest first, so each pop must go with one
// successful undo to stay in step with the history.
int UndoBox::popScore()
{
    if (m_scoreStack.empty())
        return 0;
    int score = m_scoreStack.back();
    m_scoreStack.pop_back();
    return score;
}

// An index past the end or an entry without a card gives 0.
int UndoBox::historyValue(size_t index) const
{
    return index < m_history.size() && m_history[index].card ? m_history[index].card->value() : 0;
}

Card* UndoBox::historyReplacement(size_t index) const
{
    return index < m_history.size() ? m_history[index].replacement : nullptr;
}

// Changes the plates and bars only; fadeTo is what reaches the cards as well.
void UndoBox::setAlpha(float alpha)
{
    m_fade.setValue(alpha);
    invalidateSelf();
}

void UndoBox::fadeTo(float target, float seconds)
{
    m_fade.start(target, seconds);
    // The cards on the plates, and any still flying in, fade with the plates: the last
    // pair of a level must not stay drawn on plates that have gone.
    for (Widget* child : children()) {
        if (child->isKindOf(Card::Kind))
            static_cast<Card*>(child)->fadeTo(target, seconds);
    }
}

void UndoBox::render(Painter& painter)
{
    Surface* plate = m_cardSet ? m_cardSet->slot(CardSlot::UndoPlate) : nullptr;
    if (!plate || !plate->surface())
        return;
    // The image belongs to the card set, so the box's own alpha is put on it before each drawing.
    // The fade value is scaled and cut to a whole number: 0.5 becomes 127.
    plate->setAlpha(static_cast<int>(m_fade.value() * 255.0f));
    for (int slot = 0; slot < 2; ++slot) {
        Rect r = plateRect(slot);
        painter.blit(*plate, x() + r.x, y() + r.y);
    }
}

// The bars stand at the plates' corners without the card margins, and fade by the same value as
// the plates.
void UndoBox::renderOverlay(Painter& painter)
{
    Surface* bar = m_cardSet ? m_cardSet->slot(CardSlot::UndoBar) : nullptr;
    if (!bar || !bar->surface())
        return;
    bar->setAlpha(static_cast<int>(m_fade.value() * 255.0f));
    for (int slot = 0; slot < 2; ++slot) {
        Rect r = plateRect(slot);
        painter.blit(*bar, x() + r.x, y() + r.y);
    }
}

}
