/*
 * Runs the stock and its three reserves: places the cards on their plates, deals them with a timed
 * flight, gathers them back and answers presses. Each stack is a child container that reports
 * changes of its cards to the pile, and layout() then places them afresh. m_layingOut holds that
 * back while cards are moved in bulk, with one layout afterwards. A press enters through
 * handleEvent, which deals or recycles; after a deal, update() flies the cards to their reserves,
 * then lays out and has the matches counted again.
 */
#include "cards/CardPile.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardSet.h"
#include "cards/LevelLimits.h"
#include "platform/Painter.h"
#include "xui/AttributeContext.h"
#include "xui/PointerPosition.h"

#include <algorithm>

namespace quillory {

namespace {

    // One of the pile's four stacks. It tells the pile when its cards change, so the pile
    // lays them out again whoever moved them (a deal, a match, an undo).
    class PileStack : public Container {
    public:
        explicit PileStack(CardPile& pile)
            : m_pile(pile)
        {
            setAutoBounds(false, false, false, false);
        }

        void onChildInserted(Widget*, int32_t) override { m_pile.layout(); }
        void onChildAdded(Widget*) override { m_pile.layout(); }
        void onChildRemoved(Widget*) override { m_pile.layout(); }

    private:
        CardPile& m_pile;
    };

    void applyCardPileAttributes(AttributeContext& a)
    {
        auto& pile = static_cast<CardPile&>(a.element);
        pile.setAutoBounds(false, false, false, false);
        // The set comes before the count, because setCardCount gives the current set to each new
        // card and takes the card's position from the set's plates.
        if (auto* set = static_cast<CardSet*>(a.referenceOfKind("set", CardSet::Kind)))
            pile.setCardSet(set);
        pile.setCardCount(a.integer("cards"));
        pile.setRect(pile.rect(), Notify::Yes);
    }

    bool isCard(const Widget* widget)
    {
        return widget && widget->isKindOf(Card::Kind);
    }

}

const ElementClass CardPile::elementClass { "kx", "cardpile", CardPile::Kind, createElement<CardPile>,
    applyCardPileAttributes };

CardPile::CardPile()
    : Container(Kind)
{
    setAutoBounds(false, false, false, false);
    // No layout until all four stacks exist.
    m_layingOut = true;
    // layout() dereferences every entry of m_stacks, and add() can reach it through onChildAdded
    // while the later entries are still null.
    for (auto& stack : m_stacks) {
        stack = new PileStack(*this);
        add(stack);
    }
    m_layingOut = false;
}

CardPile::~CardPile()
{
    // The stacks are destroyed with the pile's children; nothing may lay them out then.
    m_layingOut = true;
}

bool CardPile::isKindOf(ElementKind kind) const
{
    return kind == Kind || Container::isKindOf(kind);
}

// Searches from the last child down, so children that are not cards are passed over; null means
// that the stack holds no card.
Card* CardPile::topCard(int index) const
{
    Container& s = stack(index);
    for (int32_t i = s.count() - 1; i >= 0; --i) {
        if (auto* card = kindCast<Card>(s.childAt(i)))
            return card;
    }
    return nullptr;
}

void CardPile::setCardSet(CardSet* set)
{
    m_cardSet = set;
    for (Container* s : m_stacks) {
        for (Widget* child : s->children()) {
            if (auto* card = kindCast<Card>(child))
                card->setCardSet(set);
        }
    }
    // The plates' sizes come from the set, so the pile's own size has to follow. A null set
    // shrinks it to nothing.
    resize();
}

// A missing set or plate counts as zero size. Reserves start one gap after the stock, and the
// negative second gap makes them overlap: with a stock plate 80 wide and reserve plates 76 wide,
// reserve 2 starts at 80 + 10 + 1 * (76 - 4) = 162.
Rect CardPile::plateRect(int index) const
{
    Surface* stock = m_cardSet ? m_cardSet->slot(CardSlot::PilePlate) : nullptr;
    Surface* reserve = m_cardSet ? m_cardSet->slot(CardSlot::ReservePlate) : nullptr;
    int w0 = stock ? stock->width() : 0;
    int h0 = stock ? stock->height() : 0;
    int w1 = reserve ? reserve->width() : 0;
    int h1 = reserve ? reserve->height() : 0;
    if (index <= 0)
        return { 0, 0, w0, h0 };
    int px = w0 + m_gaps[0] + (index - 1) * (w1 + m_gaps[1]);
    return { px, 0, w1, h1 };
}

void CardPile::resize()
{
    int w = 0;
    int h = 0;
    Surface* reserve = m_cardSet ? m_cardSet->slot(CardSlot::ReservePlate) : nullptr;
    if (reserve) {
        Rect stock = plateRect(0);
        w = stock.w + m_gaps[0] + 3 * reserve->width() + 2 * m_gaps[1];
        h = stock.h;
    }
    // The pile grows or shrinks around its centre, so another card design leaves it in the same
    // place on the table.
    int cx = x() + width() / 2;
    int cy = y() + height() / 2;
    setRect(cx - w / 2, cy - h / 2, w, h, Notify::Yes);
}

void CardPile::onRectChanged(int32_t, int32_t, int32_t w, int32_t h)
{
    // Each stack covers the whole pile from (0, 0), so a card's position within its stack is also
    // its position within the pile. plateRect, the hit tests and the deal's start positions rely
    // on this.
    for (Container* s : m_stacks)
        s->setRect(0, 0, w, h, Notify::No);
    layout();
}

void CardPile::onChildInserted(Widget*, int32_t)
{
    layout();
}

void CardPile::onChildAdded(Widget*)
{
    layout();
}

void CardPile::onChildRemoved(Widget*)
{
    layout();
}

int CardPile::cardCount() const
{
    int total = 0;
    for (Container* s : m_stacks) {
        for (Widget* child : s->children()) {
            if (isCard(child))
                ++total;
        }
    }
    return total;
}

void CardPile::setCardCount(int count)
{
    count = std::clamp(count, 0, LevelLimits::MaximumPileCards);
    // With the reserves emptied first, the stock holds all of the pile's cards, and its count
    // alone decides how many to delete or create.
    recycle();
    Container& stock = stack(0);
    // The stacks lay the pile out whenever a card comes or goes; that waits until all of
    // them are there, so filling the stock costs one layout, not one per card.
    m_layingOut = true;
    while (stock.count() > count) {
        Widget* top = stock.removeAt(stock.count() - 1);
        delete top;
    }
    while (stock.count() < count) {
        auto* card = new Card();
        card->setCardSet(m_cardSet);
        card->setOrientation(Orientation::FaceDown);
        // New cards are Random with value 0, which marks them as still to be dealt a value by the
        // board.
        card->setCategory(CardCategory::Random);
        card->setValue(0);
        card->setSuit(Suit::None);
        Rect plate = plateRect(0);
        card->setPosition(plate.x + 5, plate.y + 5);
        stock.add(card);
    }
    m_layingOut = false;
    layout();
}

// Short stacks step one pixel per card. In taller ones the card's share of the limit is rounded to
// the nearest pixel by adding half the divisor: card 10 of 24 lies (10 * 16 + 11) / 23 = 7 right
// and (10 * 6 + 11) / 23 = 3 up, and the top card, 23, gets exactly 16 and 6.
CardPile::DepthOffset CardPile::depthOffset(int index, int count)
{
    if (index <= 0 || count <= 1)
        return {};
    auto share = [index, count](int most) {
        if (count - 1 <= most)
            return index;
        return (index * most + (count - 1) / 2) / (count - 1);
    };
    return { share(MaxDepthShift), share(MaxDepthRise) };
}

void CardPile::layout()
{
    if (m_layingOut)
        return;
    // Raised here too, so that nothing the card setters below set off can enter the layout again.
    m_layingOut = true;
    for (int i = 0; i < StackCount; ++i) {
        Rect plate = plateRect(i);
        Container& s = stack(i);
        for (int32_t j = 0; j < s.count(); ++j) {
            Widget* child = s.childAt(j);
            auto* card = kindCast<Card>(child);
            if (!card)
                continue;
            card->setFlags(FlagRender, true);
            // The stack alone decides the face: a card that comes back to the stock is turned down
            // here, whichever way it lay before.
            card->setOrientation(i == 0 ? Orientation::FaceDown : Orientation::FaceUp);
            const DepthOffset depth = depthOffset(j, s.count());
            card->setPosition(plate.x + 5 + depth.right, plate.y + 5 - depth.up);
        }
    }
    m_layingOut = false;
    invalidateSelf();
}

Card* CardPile::cardAt(int32_t px, int32_t py) const
{
    for (int i = 1; i < StackCount; ++i) {
        Card* top = topCard(i);
        // Card rects are relative to the pile, so they are moved by the pile's position to compare
        // with a point in its parent's coordinates.
        if (top && top->rect().translated(x(), y()).containsPoint(px, py))
            return top;
    }
    return nullptr;
}

// Takes the cards out of the reserves without deleting them. Null cards and cards that lie
// elsewhere, the stock included, are left alone, so a pair may have just one card here.
void CardPile::removePair(Card* a, Card* b)
{
    for (int i = 1; i < StackCount; ++i) {
        for (Card* card : { a, b }) {
            if (card && card->parent() == m_stacks[static_cast<size_t>(i)])
                m_stacks[static_cast<size_t>(i)]->remove(card);
        }
    }
}

void CardPile::deal()
{
    if (m_dealing)
        return;
    m_dealing = true;
    if (m_board && cardCount() > 0)
        m_board->playDealSound();
    m_movingCards.clear();
    // The cards turn over while they fly: the stacks must not set their faces meanwhile.
    m_layingOut = true;
    for (int i = 1; i < StackCount; ++i) {
        Card* top = topCard(0);
        // With fewer than three cards left, only the first reserves get one.
        if (!top)
            break;
        m_movingCards.push_back(top);
        // The start is noted before the card changes stacks. Entry k of both lists belongs to
        // reserve k + 1, which update() counts on.
        m_dealStart[static_cast<size_t>(i - 1)] = top->rect();
        stack(0).remove(top);
        stack(i).add(top);
        // Hovering stays off during the flight; update() turns it on again when the card arrives.
        top->setHoverCheck(false);
        top->turnOver();
    }
    m_layingOut = false;
    m_dealTime = 0.0f;
}

// Takes one top card from each reserve per round, from the third to the first, until a round finds
// none. This undoes the deals: if a, b, c and then d, e, f were dealt, they return as f, e, d, c,
// b, a, so a is on top again and the next deal repeats the order. Cards matched away in between
// shift it.
void CardPile::recycle()
{
    bool any = true;
    m_layingOut = true;
    while (any) {
        any = false;
        for (int i = StackCount - 1; i >= 1; --i) {
            if (Card* top = topCard(i)) {
                stack(i).remove(top);
                stack(0).add(top);
                any = true;
            }
        }
    }
    m_layingOut = false;
    layout();
    recountMatches();
}

void CardPile::recountMatches()
{
    // The board passes the count on to the matches-available display.
    if (m_board)
        m_board->refreshMatchesDisplay();
}

void CardPile::deselectPileCards()
{
    bool shaking = false;
    for (Container* s : m_stacks) {
        for (Widget* child : s->children()) {
            auto* card = kindCast<Card>(child);
            if (!card)
                continue;
            // A card with a partner counts as shaking. The board is told once after the loop,
            // however many such cards there are.
            if (card->partner())
                shaking = true;
            if (card->state() == CardState::Selected) {
                if (m_board)
                    m_board->deselect();
                card->setState(CardState::Normal);
            }
        }
    }
    if (shaking && m_board)
        m_board->stopAllShakes();
}

bool CardPile::handleEvent(const InputEvent& event)
{
    // Presses during a deal are refused, so no second deal or recycling starts while cards are in
    // flight.
    if (event.kind != InputPointerDown || event.code != LeftButton || m_dealing)
        return false;
    int px = pointerX(event);
    int py = pointerY(event);
    Card* top = topCard(0);
    if (!top) {
        // Only an empty stock is pressed by its plate; otherwise the press must hit the top card,
        // which may lie up to 16 pixels right of and 6 above the bottom one.
        if (!plateRect(0).translated(x(), y()).containsPoint(px, py))
            return false;
        deselectPileCards();
        recycle();
        if (m_board)
            m_board->playRecycleSound();
        invalidateSelf();
        return true;
    }
    if (!top->rect().translated(x(), y()).containsPoint(px, py))
        return false;
    deal();
    deselectPileCards();
    invalidateSelf();
    return true;
}

void CardPile::update(float dt)
{
    // The fade is stepped before the test for a deal, so it also runs while no cards are moving.
    if (std::optional<float> alpha = m_fade.step(dt))
        setAlpha(*alpha);
    if (!m_dealing)
        return;
    // Capping the time makes the last step land on DealDuration. The factor below is one over that
    // duration, so g ends at 1 and each card reaches its exact target; after 0.225 seconds it is
    // 0.5.
    m_dealTime = std::min(m_dealTime + dt, DealDuration);
    float g = m_dealTime * 2.2222223f;
    for (size_t k = 0; k < m_movingCards.size(); ++k) {
        Card* card = m_movingCards[k];
        auto* reserve = kindCast<Container>(card->parent());
        if (!reserve)
            continue;
        int i = static_cast<int>(k) + 1;
        Rect plate = plateRect(i);
        int tx = plate.x + 5;
        int ty = plate.y + 5;
        // The target uses the same offsets as layout(), so the cards do not jump when the final
        // layout places them.
        int index = reserve->indexOf(card);
        if (index > 0) {
            const DepthOffset depth = depthOffset(index, reserve->count());
            tx += depth.right;
            ty -= depth.up;
        }
        const Rect& start = m_dealStart[k];
        if (g >= 1.0f) {
            card->setHoverCheck(true);
            card->setPosition(tx, ty);
        } else {
            card->setPosition(start.x + static_cast<int>(static_cast<float>(tx - start.x) * g),
                start.y + static_cast<int>(static_cast<float>(ty - start.y) * g));
        }
    }
    if (m_dealTime >= DealDuration) {
        m_dealing = false;
        m_dealTime = 0.0f;
        m_movingCards.clear();
        // This layout settles positions and faces after the turn-over. The count follows it, since
        // the reserves now show new top cards that can be matched.
        layout();
        recountMatches();
    }
}

float CardPile::stillFor() const
{
    // Zero while a deal or a fade still needs update(); otherwise nothing in the pile changes with
    // time.
    return m_dealing || m_fade.isRunning() ? 0.0f : StillForever;
}

void CardPile::render(Painter& painter)
{
    if (!m_cardSet)
        return;
    Surface* stock = m_cardSet->slot(CardSlot::PilePlate);
    Surface* reserve = m_cardSet->slot(CardSlot::ReservePlate);
    // The fade's 0 to 1 becomes 0 to 255, cut to a whole number: 0.5 gives 127. Only the plates
    // are drawn here; the cards get their own alpha in setAlpha.
    int alpha = static_cast<int>(m_fade.value() * 255.0f);
    if (stock && stock->surface()) {
        stock->setAlpha(alpha);
        painter.blit(*stock, x(), y());
    }
    if (reserve && reserve->surface()) {
        reserve->setAlpha(alpha);
        for (int i = 1; i < StackCount; ++i) {
            Rect plate = plateRect(i);
            painter.blit(*reserve, x() + plate.x, y() + plate.y);
        }
    }
}

void CardPile::setAlpha(float alpha)
{
    m_fade.setValue(alpha);
    for (Container* s : m_stacks) {
        for (Widget* child : s->children()) {
            if (auto* card = kindCast<Card>(child))
                card->setAlpha(alpha);
        }
    }
    invalidateSelf();
}

void CardPile::fadeTo(float target, float seconds)
{
    m_fade.start(target, seconds);
}

}
