#include "cards/UndoBox.h"
#include "cards/WorldBounds.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/CardSet.h"
#include "platform/Painter.h"
#include "xui/AttributeContext.h"

#include <algorithm>

namespace quillory {

namespace {

    constexpr int kFlyInSteps = 10;

    void applyUndoBoxAttributes(AttributeContext& a)
    {
        auto& box = static_cast<UndoBox&>(a.element);
        // The box's size always follows from its plates.
        box.setAutoBounds(false, false, false, false);
        if (auto* set = static_cast<CardSet*>(a.referenceOfKind("set", CardSet::Kind)))
            box.setCardSet(set);
        box.setAlignment(a.value("alignment") == "vertical" ? PlateAlignment::Vertical : PlateAlignment::Horizontal);
        box.setSpacing(a.integer("spacing"));
    }

    bool holdsCategory(const Card* card, std::initializer_list<CardCategory> categories)
    {
        return card && std::find(categories.begin(), categories.end(), card->category()) != categories.end();
    }

    // Moves `value` toward `target` by (target - value) / remaining without passing it.
    float approach(float value, float target, int remaining)
    {
        float next = value + (target - value) / static_cast<float>(remaining);
        if ((target >= value && next > target) || (target <= value && next < target))
            next = target;
        return next;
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

void UndoBox::setCardSet(CardSet* set)
{
    m_cardSet = set;
    for (Widget* child : children()) {
        if (child->isKindOf(Card::Kind))
            static_cast<Card*>(child)->setCardSet(set);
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
    m_spacing = spacing;
    layout();
}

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

Rect UndoBox::slotPosition(int slot) const
{
    Rect plate = plateRect(slot);
    int left = m_cardSet ? m_cardSet->undoPlateLeftMargin() : 0;
    int top = m_cardSet ? m_cardSet->undoPlateTopMargin() : 0;
    return { plate.x + left, plate.y + top, plate.w, plate.h };
}

void UndoBox::layout()
{
    Surface* plate = m_cardSet ? m_cardSet->slot(CardSlot::UndoPlate) : nullptr;
    int p = plate ? plate->width() : 0;
    int q = plate ? plate->height() : 0;
    int w = m_alignment == PlateAlignment::Vertical ? p : 2 * p + m_spacing;
    int h = m_alignment == PlateAlignment::Vertical ? 2 * q + m_spacing : q;
    if (!plate) {
        w = 0;
        h = 0;
    }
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
        if (shown && shown->parent() == this) {
            Rect target = slotPosition(entry.slot);
            shown->setPosition(target.x, target.y);
        }
    }
}

void UndoBox::takeIn(Card& card)
{
    Rect world = worldBounds(card);
    if (auto* p = card.parent(); p && p->isKindOf(Container::Kind))
        static_cast<Container*>(p)->remove(&card);
    card.setHoverCheck(false);
    Rect boxWorld = worldBounds(*this);
    card.setRect(world.x - boxWorld.x, world.y - boxWorld.y, card.width(), card.height(), Notify::No);
    add(&card);
    card.invalidateSelf();
}

void UndoBox::recordMatch(CardBoard* board, Card* s, Card* b)
{
    if (!board || !s || !b)
        return;
    m_board = board;
    auto entryFor = [](Card& card) {
        HistoryEntry entry;
        entry.card = &card;
        entry.shape = OrientedBox::of(card);
        entry.origin = card.rect();
        entry.rotation = card.rotation();
        if (auto* p = card.parent(); p && p->isKindOf(Container::Kind)) {
            entry.parent = static_cast<Container*>(p);
            entry.index = entry.parent->indexOf(&card);
        }
        return entry;
    };
    HistoryEntry entryS = entryFor(*s);
    HistoryEntry entryB = entryFor(*b);
    // Only the board keeps places by index; pile cards go back on top of their stack.
    if (entryS.parent != board)
        entryS.index = -1;
    if (entryB.parent != board)
        entryB.index = -1;

    if (s->category() == CardCategory::Joker) {
        std::vector<Card*> swept;
        for (Widget* child : board->children()) {
            if (child != b && child->isKindOf(Card::Kind) && !static_cast<Card*>(child)->isSpecial()
                && static_cast<Card*>(child)->value() == b->value())
                swept.push_back(static_cast<Card*>(child));
        }
        if (CardPile* pile = board->pile()) {
            for (int i = 0; i < CardPile::StackCount; ++i) {
                for (Widget* child : pile->stack(i).children()) {
                    if (child != b && child->isKindOf(Card::Kind) && static_cast<Card*>(child)->value() == b->value())
                        swept.push_back(static_cast<Card*>(child));
                }
            }
        }
        for (Card* card : swept) {
            Extra extra;
            extra.card = card;
            extra.parent = static_cast<Container*>(card->parent());
            extra.index = extra.parent == board ? board->indexOf(card) : -1;
            extra.rotation = card->rotation();
            extra.origin = card->rect();
            entryB.extras.push_back(extra);
        }
        for (Card* card : swept)
            takeIn(*card);
    }
    const bool magnet = s->category() == CardCategory::Magnet;
    if (magnet) {
        if (entryS.parent == board)
            board->addGhost(entryS.shape, entryS.index);
        Extra pulled;
        pulled.card = b;
        pulled.parent = entryB.parent;
        pulled.index = entryB.index;
        pulled.rotation = b->rotation();
        pulled.origin = b->rect();
        entryB.extras.push_back(pulled);
    }

    const Rect sWorld = worldBounds(*s);
    if (worldBounds(*b).x < sWorld.x) {
        entryB.slot = 0;
        entryS.slot = 1;
    } else {
        entryS.slot = 0;
        entryB.slot = 1;
    }
    Rect sTarget = slotPosition(entryS.slot);
    entryS.targetX = sTarget.x;
    entryS.targetY = sTarget.y;
    entryS.targetRotation = 0.0f;
    if (magnet) {
        Rect boxWorld = worldBounds(*this);
        entryB.targetX = sWorld.x - boxWorld.x;
        entryB.targetY = sWorld.y - boxWorld.y;
        entryB.targetRotation = s->rotation();
    } else {
        Rect bTarget = slotPosition(entryB.slot);
        entryB.targetX = bTarget.x;
        entryB.targetY = bTarget.y;
        entryB.targetRotation = 0.0f;
    }

    m_history.push_back(std::move(entryS));
    m_history.push_back(std::move(entryB));
    takeIn(*s);
    takeIn(*b);
    m_moves.push_back({ 1, m_history.size() - 2, m_history.size() - 1 });
}

bool UndoBox::stepToward(Card& card, int& step, int steps, int tx, int ty, float rotation)
{
    int remaining = steps - step;
    ++step;
    if (remaining <= 0)
        return true;
    float r = approach(card.rotation(), rotation, remaining);
    if (r != card.rotation())
        card.setRotation(r);
    float nx = approach(static_cast<float>(card.x()), static_cast<float>(tx), remaining);
    float ny = approach(static_cast<float>(card.y()), static_cast<float>(ty), remaining);
    card.setPosition(static_cast<int32_t>(nx), static_cast<int32_t>(ny));
    return card.rotation() == 0.0f && card.x() == tx && card.y() == ty;
}

void UndoBox::flyIn(BoxMove& move)
{
    HistoryEntry& a = m_history[move.older];
    HistoryEntry& b = m_history[move.newer];
    if (a.card->category() == CardCategory::Key && b.card->category() == CardCategory::Lock) {
        if (!b.card->isUnlocked())
            return;
        if (m_board)
            m_board->notifyLockOpened();
    }
    int trailing = b.step - 1;
    bool arrived = stepToward(*a.card, a.step, kFlyInSteps, a.targetX, a.targetY, a.targetRotation);
    arrived = stepToward(*b.card, b.step, kFlyInSteps, b.targetX, b.targetY, b.targetRotation) && arrived;
    if (a.card->category() == CardCategory::Joker) {
        for (Extra& extra : b.extras) {
            int step = trailing;
            arrived = stepToward(*extra.card, step, kFlyInSteps, b.targetX, b.targetY, b.targetRotation) && arrived;
        }
    }
    if (arrived)
        settle(move);
}

void UndoBox::settle(BoxMove& move)
{
    HistoryEntry& a = m_history[move.older];
    HistoryEntry& b = m_history[move.newer];
    if (a.card->category() == CardCategory::Joker) {
        for (Extra& extra : b.extras)
            extra.card->clearFlags(FlagsVisible);
    }
    if (a.card->category() == CardCategory::Magnet) {
        if (m_board && a.parent == m_board)
            m_board->removeGhost(a.shape);
        Card& pulled = *b.card;
        remove(&pulled);
        if (b.parent) {
            if (b.index < 0)
                b.parent->add(&pulled);
            else
                b.parent->insertAt(&pulled, a.index);
            // The pulled card takes the magnet's place on the layout; the move tells the
            // board to find its free cards again.
            int cx = a.origin.x + a.origin.w / 2;
            int cy = a.origin.y + a.origin.h / 2;
            pulled.setRect(cx - pulled.width() / 2, cy - pulled.height() / 2, pulled.width(), pulled.height(),
                Notify::Yes);
            pulled.invalidateSelf();
        }
        auto replacement = std::make_unique<Card>();
        replacement->setCategory(pulled.category());
        replacement->setCardSet(pulled.cardSet());
        replacement->setValue(0);
        replacement->setSuit(Suit::None);
        replacement->setOrientation(Orientation::FaceUp);
        Rect slot = slotPosition(b.slot);
        replacement->setRect(slot.x, slot.y, replacement->width(), replacement->height(), Notify::No);
        b.replacement = replacement.release();
        add(b.replacement);
        b.replacement->invalidateSelf();
    }
    a.status = 0;
    b.status = 0;
    move.kind = 0;
    // Only the newest pair stays on the plates.
    if (move.older >= 2) {
        for (size_t i = move.older - 2; i < move.older; ++i) {
            HistoryEntry& previous = m_history[i];
            for (Card* card : { previous.card, previous.replacement }) {
                if (card && card->parent() == this && card != a.card && card != b.card)
                    card->clearFlags(FlagRender);
            }
        }
    }
}

void UndoBox::update(float dt)
{
    if (m_endCountdown > 0.0f)
        m_endCountdown -= dt;
    if (m_fadeDuration > 0.0f) {
        m_fadeElapsed += dt;
        if (m_fadeElapsed >= m_fadeDuration) {
            setAlpha(m_alphaTarget);
            m_fadeDuration = 0.0f;
            m_fadeElapsed = 0.0f;
        } else {
            setAlpha(m_alpha + (m_alphaTarget - m_alpha) * m_fadeElapsed / m_fadeDuration);
        }
    }
    for (BoxMove& move : m_moves) {
        if (move.kind == 1)
            flyIn(move);
    }
    m_moves.erase(std::remove_if(m_moves.begin(), m_moves.end(), [](const BoxMove& move) { return move.kind == 0; }),
        m_moves.end());
}

bool UndoBox::canUnlock(const Card& s, const Card& b) const
{
    auto keyOrLock = [](const Card* card) { return holdsCategory(card, { CardCategory::Key, CardCategory::Lock }); };
    if (!keyOrLock(&s) && !keyOrLock(&b))
        return true;
    for (const BoxMove& move : m_moves) {
        if (move.kind == 1 && (keyOrLock(m_history[move.older].card) || keyOrLock(m_history[move.newer].card)))
            return false;
    }
    return true;
}

bool UndoBox::specialsSettled() const
{
    for (const BoxMove& move : m_moves) {
        if (move.kind == 1
            && (m_history[move.older].card->isSpecial() || m_history[move.newer].card->isSpecial()))
            return false;
    }
    return true;
}

int UndoBox::popScore()
{
    if (m_scoreStack.empty())
        return 0;
    int score = m_scoreStack.back();
    m_scoreStack.pop_back();
    return score;
}

int UndoBox::historyValue(size_t index) const
{
    return index < m_history.size() && m_history[index].card ? m_history[index].card->value() : 0;
}

void UndoBox::setAlpha(float alpha)
{
    m_alpha = alpha;
    invalidateSelf();
}

void UndoBox::fadeTo(float target, float seconds)
{
    m_alphaTarget = target;
    m_fadeDuration = seconds;
    m_fadeElapsed = 0.0f;
}

void UndoBox::render(Painter& painter)
{
    Surface* plate = m_cardSet ? m_cardSet->slot(CardSlot::UndoPlate) : nullptr;
    if (!plate || !plate->surface())
        return;
    plate->setAlpha(static_cast<int>(m_alpha * 255.0f));
    for (int slot = 0; slot < 2; ++slot) {
        Rect r = plateRect(slot);
        painter.blit(*plate, x() + r.x, y() + r.y);
    }
}

void UndoBox::renderOverlay(Painter& painter)
{
    Surface* bar = m_cardSet ? m_cardSet->slot(CardSlot::UndoBar) : nullptr;
    if (!bar || !bar->surface())
        return;
    bar->setAlpha(static_cast<int>(m_alpha * 255.0f));
    for (int slot = 0; slot < 2; ++slot) {
        Rect r = plateRect(slot);
        painter.blit(*bar, x() + r.x, y() + r.y);
    }
}

}
