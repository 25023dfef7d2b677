#include "cards/CardBoard.h"
#include "cards/WorldBounds.h"

#include "cards/Card.h"
#include "cards/CardGameHost.h"
#include "cards/CardPile.h"
#include "cards/CardSet.h"
#include "cards/CardValues.h"
#include "cards/Dealer.h"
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
#include <cmath>
#include <cstdio>

namespace quillory {

namespace {

    constexpr const char* kSoundAttributes[BoardSound::Count] = {
        "cardfreesfx",
        "cardnotfreesfx",
        "undosfx",
        "magnetsfx",
        "jokersfx",
        "keysfx",
        "locksfx",
        "shufflesfx",
        "cardpilesfx",
        "stockpilesfx",
        "cardloadsfx",
        "matchsfx",
        "bonussfx",
        "completedsfx",
    };

    // Steps of the key's flight to the lock.
    constexpr int kKeyFlightSteps = 18;
    // Floating labels keep their right edge left of this column of the canvas.
    constexpr int kFloatingLabelRightLimit = 798;
    constexpr int kBonusPoints = 2500;
    constexpr int kClearancePoints = 10000;

    void applyCardBoardAttributes(AttributeContext& a)
    {
        auto& board = static_cast<CardBoard&>(a.element);
        for (int slot = 0; slot < BoardSound::Count; ++slot) {
            if (a.has(kSoundAttributes[slot]))
                board.setSoundSlot(slot, a.reference<Sfx>(kSoundAttributes[slot]));
        }
        board.setSeed(a.integer("seed"));
        board.setDifficultyValue(a.integer("difficulty"));
    }

    bool isCard(const Element* element)
    {
        return element && element->isKindOf(Card::Kind);
    }

    int32_t textWidth(const Font* font, const std::string& text)
    {
        if (!font)
            return 0;
        int32_t width = 0;
        for (char c : text)
            width += font->advance(c);
        return width;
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

Sfx* CardBoard::soundSlot(int slot) const
{
    return slot >= 0 && slot < BoardSound::Count ? m_sounds[static_cast<size_t>(slot)] : nullptr;
}

void CardBoard::setSoundSlot(int slot, Sfx* sound)
{
    if (slot >= 0 && slot < BoardSound::Count)
        m_sounds[static_cast<size_t>(slot)] = sound;
}

void CardBoard::play(int slot)
{
    if (Sfx* sound = soundSlot(slot))
        sound->play();
}

void CardBoard::stopSpecialSounds()
{
    for (int slot : { BoardSound::Key, BoardSound::Joker, BoardSound::Magnet }) {
        if (Sfx* sound = soundSlot(slot))
            sound->stop();
    }
}

void CardBoard::pauseSpecialSounds()
{
    for (int slot : { BoardSound::Key, BoardSound::Joker, BoardSound::Magnet }) {
        if (Sfx* sound = soundSlot(slot))
            sound->pause();
    }
}

void CardBoard::resumeSpecialSounds()
{
    if (!m_selectedCard)
        return;
    int slot = -1;
    switch (m_selectedCard->category()) {
    case CardCategory::Key:
        slot = BoardSound::Key;
        break;
    case CardCategory::Joker:
        slot = BoardSound::Joker;
        break;
    case CardCategory::Magnet:
        slot = BoardSound::Magnet;
        break;
    default:
        return;
    }
    if (Sfx* sound = soundSlot(slot))
        sound->resume();
}

void CardBoard::playUndoSound()
{
    stopSpecialSounds();
    play(BoardSound::Undo);
}

void CardBoard::playDealSound()
{
    play(BoardSound::CardPile);
}

void CardBoard::playRecycleSound()
{
    play(BoardSound::StockPile);
}

void CardBoard::playCompletedSound()
{
    play(BoardSound::Completed);
}

// Dealing.

void CardBoard::setDifficulty(int difficulty)
{
    m_difficulty = difficulty;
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

void CardBoard::deal()
{
    Dealer::deal(*this);
}

void CardBoard::shuffleValues()
{
    Dealer::shuffleValues(*this);
}

// The card list and freeness.

std::vector<Card*> CardBoard::allCards() const
{
    std::vector<Card*> cards;
    for (Widget* child : children()) {
        if (isCard(child))
            cards.push_back(static_cast<Card*>(child));
    }
    if (m_pile) {
        for (int i = 0; i < CardPile::StackCount; ++i) {
            for (Widget* child : m_pile->stack(i).children()) {
                if (isCard(child))
                    cards.push_back(static_cast<Card*>(child));
            }
        }
    }
    return cards;
}

int CardBoard::pileCardCount() const
{
    return m_pile ? m_pile->cardCount() : 0;
}

bool CardBoard::isCoveredByCards(const Container& container, const Card& card)
{
    for (int32_t i = container.count() - 1; i >= 0; --i) {
        Widget* child = container.childAt(i);
        if (child == &card)
            return false;
        if (!isCard(child))
            continue;
        auto* other = static_cast<Card*>(child);
        if (!other->rect().intersects(card.rect()))
            continue;
        if (OrientedBox::of(*other).overlaps(OrientedBox::of(card)))
            return true;
    }
    return false;
}

bool CardBoard::isCovered(const Card& card) const
{
    int index = 0;
    if (card.parent() && card.parent()->isKindOf(Container::Kind))
        index = static_cast<Container*>(card.parent())->indexOf(&card);
    OrientedBox box = OrientedBox::of(card);
    for (const Ghost& ghost : m_ghosts) {
        if (ghost.index > index && ghost.shape.overlaps(box))
            return true;
    }
    return isCoveredByCards(*this, card);
}

int CardBoard::freeSpecialCount() const
{
    int count = 0;
    for (Widget* child : children()) {
        if (isCard(child) && static_cast<Card*>(child)->isSpecial() && !isCovered(*static_cast<Card*>(child)))
            ++count;
    }
    return count;
}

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

int CardBoard::availableMatches() const
{
    std::vector<Card*> list;
    for (int32_t i = count() - 1; i >= 0; --i) {
        Widget* child = childAt(i);
        if (isCard(child) && !static_cast<Card*>(child)->isSpecial()
            && !isCoveredByCards(*this, *static_cast<Card*>(child)))
            list.push_back(static_cast<Card*>(child));
    }
    if (m_pile) {
        for (int s = 0; s < CardPile::StackCount; ++s) {
            const auto& stack = m_pile->stack(s).children();
            for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                if (isCard(*it) && static_cast<Card*>(*it)->orientation() == Orientation::FaceUp) {
                    list.push_back(static_cast<Card*>(*it));
                    break;
                }
            }
        }
    }
    int pairs = 0;
    std::vector<bool> used(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i) {
        if (used[i])
            continue;
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (!used[j] && list[j]->value() == list[i]->value()) {
                used[i] = used[j] = true;
                ++pairs;
                break;
            }
        }
    }
    return pairs;
}

void CardBoard::notifyLockOpened()
{
    if (!m_lockOpenedLatch)
        m_refreshNeeded = true;
    m_lockOpenedLatch = true;
}

void CardBoard::addGhost(const OrientedBox& shape, int index)
{
    m_ghosts.push_back({ shape, index });
}

void CardBoard::removeGhost(const OrientedBox& shape)
{
    m_ghosts.erase(std::remove_if(m_ghosts.begin(), m_ghosts.end(),
                       [&](const Ghost& ghost) { return ghost.shape == shape; }),
        m_ghosts.end());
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
    if (Card* d = card.partner(); d && d->isShakeDouble())
        d->setState(state);
}

void CardBoard::setHover(Card* card)
{
    if (card == m_hoverCard && card)
        return;
    if (m_hoverCard)
        setHoverState(*m_hoverCard, CardState::Normal);
    m_hoverCard = nullptr;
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
    if (!card)
        return;
    m_selectedCard = nullptr;
    if (m_hoverCard && m_hoverCard != card)
        setHoverState(*m_hoverCard, CardState::Normal);
    m_hoverCard = card;
    setHoverState(*card, CardState::Hover);
    stopSpecialSounds();
    if (!card->isSpecial())
        play(BoardSound::CardFree);
}

MatchKind CardBoard::matchKind(const Card* s, const Card& b) const
{
    if (!s || s == &b)
        return MatchKind::None;
    bool bPlaying = !b.isSpecial();
    if (!s->isSpecial() && bPlaying)
        return s->value() == b.value() ? MatchKind::Pair : MatchKind::None;
    if (s->category() == CardCategory::Key && b.category() == CardCategory::Lock)
        return m_undoBox && m_undoBox->canUnlock(*s, b) ? MatchKind::KeyAndLock : MatchKind::None;
    if (bPlaying && s->category() == CardCategory::Joker)
        return MatchKind::Joker;
    if (bPlaying && s->category() == CardCategory::Magnet && b.parent() == this)
        return MatchKind::Magnet;
    return MatchKind::None;
}

void CardBoard::pressAt(int32_t x, int32_t y)
{
    Card* b = cardAt(x, y);
    if (!b)
        return;
    if (m_host)
        m_host->resetAutoHintCountdown();
    if (b != m_hoverCard && b->category() != CardCategory::Lock) {
        bool magnetReach = m_selectedCard && m_selectedCard->category() == CardCategory::Magnet && !b->isSpecial();
        if (!magnetReach) {
            if (b == m_selectedCard) {
                m_deselectOnRelease = true;
            } else if (b->orientation() == Orientation::FaceDown) {
                bool inPile = m_pile && b->parent() && b->parent()->parent() == m_pile;
                if (!inPile)
                    play(BoardSound::CardNotFree);
            }
            return;
        }
    }
    MatchKind kind = matchKind(m_selectedCard, *b);
    stopSpecialSounds();
    if (kind == MatchKind::None || !m_undoBox) {
        select();
        return;
    }
    performMatch(kind, *m_selectedCard, *b, x, y);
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
    if (card->partner()) {
        card->endShakeNow();
        stopAllShakes();
    }
    m_hoverCard = nullptr;
    stopSpecialSounds();
    switch (card->category()) {
    case CardCategory::Key:
        play(BoardSound::Key);
        break;
    case CardCategory::Joker:
        play(BoardSound::Joker);
        break;
    case CardCategory::Magnet:
        play(BoardSound::Magnet);
        break;
    default:
        play(BoardSound::CardFree);
        break;
    }
}

// Matching.

void CardBoard::performMatch(MatchKind kind, Card& s, Card& b, int32_t x, int32_t y)
{
    if (kind == MatchKind::KeyAndLock) {
        m_keyCard = &s;
        m_effectsRunning = true;
        findSiblings();
        if (m_keyAnimImage) {
            // The image is the board's sibling: the key's place in the board's parent.
            m_keyAnimImage->setPosition(this->x() + s.x(), this->y() + s.y());
            m_keyAnimImage->setRotation(s.rotation());
            m_keyAnimImage->setFlags(FlagsVisible, true);
        }
        m_keyAnimActive = true;
        m_lockCard = &b;
        m_lockRect = b.rect();
        m_lockRotation = b.rotation();
        m_keyAnimStep = 0;
    } else {
        if (kind == MatchKind::Magnet)
            m_effectsRunning = true;
        play(BoardSound::Match);
        s.setState(CardState::Normal);
        b.setState(CardState::Normal);
        if (m_hoverCard)
            m_hoverCard->setState(CardState::Normal);
    }

    std::vector<Card*> before = allCards();
    const int pressedValue = b.value();
    const int selectedValue = s.value();
    const bool withPile = m_pile != nullptr;
    m_undoBox->recordMatch(this, &s, &b);
    int currentScore = m_score ? m_score->score() : 0;
    m_undoBox->pushScore(currentScore);

    int points = 0;
    if (kind == MatchKind::Pair) {
        points = valuePoints(selectedValue) * 200;
    } else if (kind == MatchKind::Joker) {
        int n = static_cast<int>(std::count_if(before.begin(), before.end(),
            [&](const Card* card) { return card->value() == pressedValue; }));
        points = valuePoints(pressedValue) * n * 100;
    } else {
        points = valuePoints(selectedValue);
    }
    if (kind == MatchKind::Pair || kind == MatchKind::Joker) {
        char text[32];
        std::snprintf(text, sizeof text, "+ %d", points);
        showScoreLabel(x, y, text);
        size_t entries = m_undoBox->historySize();
        if (entries > 3 && pressedValue == m_undoBox->historyValue(entries - 4)
            && pressedValue == m_undoBox->historyValue(entries - 3)) {
            showBonusLabel(x + 80, y + 80, "+ 2500 bonus");
            stopSpecialSounds();
            play(BoardSound::Bonus);
            if (m_score)
                m_score->addToScore(kBonusPoints);
        }
    }
    if (withPile)
        m_pile->removePair(&s, &b);
    if (m_score)
        m_score->addToScore(points);
    recount();

    m_selectedCard = nullptr;
    m_hoverCard = nullptr;
    if (kind != MatchKind::KeyAndLock)
        m_refreshNeeded = true;

    std::vector<Card*> after = allCards();
    // A magnet's pulled card only passes through the box on its way to the magnet's place,
    // so the layout is never cleared by a magnet.
    const bool cleared = kind != MatchKind::Magnet
        && std::all_of(after.begin(), after.end(), [](const Card* card) { return card->isSpecial(); });
    if (withPile && cleared) {
        showEndMessages();
        if (m_score)
            m_score->addToScore(kClearancePoints);
        play(BoardSound::Bonus);
    }
    m_settleTimer = 0.1f;
}

void CardBoard::stepKeyAnimation()
{
    findSiblings();
    bool finished = false;
    int remaining = kKeyFlightSteps - m_keyAnimStep;
    ++m_keyAnimStep;
    if (remaining < 1 || !m_keyAnimImage) {
        finished = true;
    } else {
        Image& image = *m_keyAnimImage;
        image.setRotation(approach(image.rotation(), m_lockRotation, remaining));
        int targetX = this->x() + m_lockRect.x;
        int targetY = this->y() + m_lockRect.y;
        float nx = approach(static_cast<float>(image.x()), static_cast<float>(targetX), remaining);
        float ny = approach(static_cast<float>(image.y()), static_cast<float>(targetY), remaining);
        image.setPosition(static_cast<int32_t>(nx), static_cast<int32_t>(ny));
        finished = image.rotation() == 0.0f && image.x() == targetX && image.y() == targetY;
    }
    if (m_keyAnimStep == 1 && m_keyCard)
        m_keyCard->setState(CardState::Used);
    if (!finished)
        return;
    if (m_keyAnimImage) {
        m_keyAnimImage->setFlags(FlagsVisible, true);
        m_keyAnimImage->clearFlags(FlagsVisible);
    }
    m_keyAnimActive = false;
    if (m_lockCard)
        m_lockCard->setState(CardState::Used);
    play(BoardSound::Lock);
    m_lockOpenedLatch = false;
}

// Floating labels and messages.

Widget* CardBoard::sibling(int places) const
{
    Element* p = parent();
    if (!p || !p->isKindOf(Container::Kind))
        return nullptr;
    auto* container = static_cast<Container*>(p);
    int index = container->indexOf(this);
    return index < 0 ? nullptr : container->childAt(index + places);
}

void CardBoard::findSiblings()
{
    if (m_siblingsFound)
        return;
    if (!parent())
        return;
    m_siblingsFound = true;
    auto asLabel = [](Widget* w) { return w && w->isKindOf(Label::Kind) ? static_cast<Label*>(w) : nullptr; };
    m_scoreLabel = asLabel(sibling(1));
    m_bonusLabel = asLabel(sibling(2));
    Widget* image = sibling(3);
    m_keyAnimImage = image && image->isKindOf(Image::Kind) ? static_cast<Image*>(image) : nullptr;
    m_messageA = asLabel(sibling(4));
    m_messageB = asLabel(sibling(5));
}

void CardBoard::showScoreLabel(int32_t x, int32_t y, const std::string& text)
{
    findSiblings();
    if (m_scoreLabel) {
        m_scoreLabel->setCaption(text);
        m_scoreLabel->setPosition(x, y);
        m_scoreLabel->setAlpha(1.0f);
        m_scoreLabelPending = true;
        // The board must be drawn for the floating copy to be made.
        invalidate(rect());
    }
    m_settleTimerArmed = false;
}

void CardBoard::showBonusLabel(int32_t x, int32_t y, const std::string& text)
{
    findSiblings();
    if (m_bonusLabel) {
        m_bonusLabel->setCaption(text);
        m_bonusLabel->setPosition(x, y);
        m_bonusLabel->setAlpha(1.0f);
        m_bonusLabelPending = true;
        invalidate(rect());
    }
    m_settleTimerArmed = false;
}

void CardBoard::floatPendingLabel(Label* label, bool& pending)
{
    if (!pending || !label)
        return;
    pending = false;
    Element* p = parent();
    if (!p || !p->isKindOf(Container::Kind))
        return;
    Font* font = label->font();
    int32_t w = textWidth(font, label->caption());
    int32_t h = font ? font->height() : 0;
    int32_t lx = label->x() - w / 2;
    if (lx + w > kFloatingLabelRightLimit)
        lx = kFloatingLabelRightLimit - w;
    int32_t ly = label->y() - h / 4;
    auto* copy = new Label();
    copy->setCaption(label->caption());
    copy->setFont(font);
    copy->setRect(lx, ly, std::max(w, 1), std::max(h, 1), Notify::No);
    // The container owns the copy from here on; the board keeps only a reference.
    static_cast<Container*>(p)->add(copy);
    copy->fadeTo(0.0f, 1.0f);
    copy->setFlags(FlagsVisible, true);
    copy->invalidateSelf();
    m_floatingLabels.push_back(copy);
    m_effectsRunning = true;
}

void CardBoard::advanceFloatingLabels()
{
    std::vector<Label*> kept;
    for (Label* label : m_floatingLabels) {
        if (label->alpha() != 0.0f) {
            label->setPosition(label->x(), label->y() - 4);
            kept.push_back(label);
            continue;
        }
        label->clearFlags(FlagsVisible);
        if (auto* p = label->parent(); p && p->isKindOf(Container::Kind))
            static_cast<Container*>(p)->remove(label);
        delete label;
    }
    m_floatingLabels = std::move(kept);
}

void CardBoard::showEndMessages()
{
    findSiblings();
    for (Label* label : { m_messageA, m_messageB }) {
        if (!label)
            continue;
        label->setAlpha(0.0f);
        label->setFlags(FlagsVisible, true);
        label->fadeTo(1.0f, 1.0f);
    }
}

void CardBoard::hideEndMessages()
{
    findSiblings();
    if (!m_messageA || !m_messageB)
        return;
    if (m_messageA->hasFlags(FlagRender)) {
        m_messageA->fadeTo(0.0f, 1.0f);
        m_messageB->fadeTo(0.0f, 1.0f);
        m_messagesFading = true;
    } else {
        m_messagesFading = false;
    }
}

bool CardBoard::endMessagesDone()
{
    if (m_messagesFading && m_messageA && m_messageB && m_messageA->fadeFinished() && m_messageB->fadeFinished()) {
        m_messageA->clearFlags(FlagsVisible);
        m_messageB->clearFlags(FlagsVisible);
        m_messagesFading = false;
    }
    return !m_messagesFading;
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
    m_pile = nullptr;
    m_undoBox = nullptr;
    m_hoverCard = nullptr;
    m_selectedCard = nullptr;
    m_busy = false;
    m_deselectOnRelease = false;
    m_keyAnimActive = false;
    m_keyCard = nullptr;
    m_lockCard = nullptr;
    m_effectsRunning = false;
    m_settleTimerArmed = false;
    m_ghosts.clear();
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
    if (m_keyAnimActive)
        stepKeyAnimation();
    if (m_refreshNeeded && m_refreshEnabled) {
        m_refreshNeeded = false;
        refreshFreeCards();
    }
    if (m_effectsRunning) {
        advanceFloatingLabels();
        if (m_floatingLabels.empty() && (!m_undoBox || m_undoBox->isIdle()) && !m_keyAnimActive) {
            m_effectsRunning = false;
            m_settleTimerArmed = true;
        }
    }
    if (m_settleTimerArmed) {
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

void CardBoard::checkPlayLock()
{
    if (!m_host)
        return;
    // A magnet's pulled card is in the undo box while it flies and comes back to the board
    // when it lands; a key and lock pair waits there for its flight too. Counting the board
    // only then would lock play with a playing card about to return.
    if (m_undoBox && !m_undoBox->specialsSettled())
        return;
    int cards = static_cast<int>(allCards().size());
    if (cards - freeSpecialCount() == pileCardCount())
        m_host->disablePlay();
}

void CardBoard::endOfLevelCheck()
{
    const int cards = static_cast<int>(allCards().size());
    int specials = 0;
    for (Widget* child : children()) {
        if (isCard(child) && static_cast<Card*>(child)->isSpecial())
            ++specials;
    }
    if (cards - specials - pileCardCount() == 0) {
        stopAllShakes();
        if (m_host)
            m_host->completeLevel();
        return;
    }

    std::vector<Card*> a;
    int freeSpecials = 0;
    for (Widget* child : children()) {
        if (!isCard(child))
            continue;
        auto* card = static_cast<Card*>(child);
        if (isCovered(*card))
            continue;
        if (card->isSpecial())
            ++freeSpecials;
        else
            a.push_back(card);
    }
    if (cards - freeSpecials == pileCardCount())
        return;
    std::vector<Card*> b;
    if (m_pile) {
        for (int s = 0; s < CardPile::StackCount; ++s) {
            for (Widget* child : m_pile->stack(s).children()) {
                if (isCard(child))
                    b.push_back(static_cast<Card*>(child));
            }
        }
    }
    if (!m_host)
        return;
    if (a.size() + b.size() >= 2) {
        // Two equal cards anywhere among the free cards and the pile can still be brought
        // together: the pile's cards all pass through the reserves in turn.
        std::vector<Card*> all = a;
        all.insert(all.end(), b.begin(), b.end());
        bool moveExists = false;
        for (size_t i = 0; i < all.size() && !moveExists; ++i) {
            for (size_t j = i + 1; j < all.size(); ++j) {
                if (all[i]->value() == all[j]->value()) {
                    moveExists = true;
                    break;
                }
            }
        }
        if (!moveExists) {
            if (freeSpecials > 0)
                m_host->showUseSpecialCardMessage();
            else
                m_host->showNoMoreMatchesMessage();
        }
    } else if (a.size() == 1) {
        if (freeSpecials > 0)
            m_host->showUseSpecialCardMessage();
        else
            m_host->showSingleCardMessage();
    }
}

void CardBoard::render(Painter& painter)
{
    findSiblings();
    floatPendingLabel(m_scoreLabel, m_scoreLabelPending);
    floatPendingLabel(m_bonusLabel, m_bonusLabelPending);
    Container::render(painter);
}

Rect CardBoard::selectionArea(const Card& card) const
{
    CardSet* set = card.cardSet();
    Surface* select = set ? set->slot(CardSlot::Select) : nullptr;
    if (!select || !select->surface())
        return {};
    int w = select->width();
    int h = select->height();
    if (card.rotation() != 0.0f) {
        if (Surface* rotated = set->texture(CardSlot::Select, card.rotation(), 1.0f, 1.0f)) {
            w = rotated->width();
            h = rotated->height();
        }
    }
    const Rect& world = worldBounds(card);
    int cx = world.x + world.w / 2;
    int cy = world.y + world.h / 2;
    return { cx - w / 2, cy - h / 2, w, h };
}

void CardBoard::invalidateSelectionArea(const Card& card)
{
    Rect area = selectionArea(card);
    if (area.isEmpty())
        return;
    // invalidate takes the board's parent's coordinates.
    int32_t offsetX = worldBounds(*this).x - x();
    int32_t offsetY = worldBounds(*this).y - y();
    invalidate(area.translated(-offsetX, -offsetY));
}

void CardBoard::renderOverlay(Painter& painter)
{
    std::vector<const Card*> selected;
    auto collect = [&](const Container& container) {
        for (Widget* child : container.children()) {
            if (isCard(child) && static_cast<Card*>(child)->state() == CardState::Selected
                && !static_cast<Card*>(child)->isSpecial())
                selected.push_back(static_cast<Card*>(child));
        }
    };
    collect(*this);
    for (Widget* child : children()) {
        if (!child->isKindOf(Container::Kind) || !child->hasFlags(FlagRender))
            continue;
        auto* container = static_cast<Container*>(child);
        collect(*container);
        for (Widget* inner : container->children()) {
            if (inner->isKindOf(Container::Kind) && inner->hasFlags(FlagRender))
                collect(*static_cast<Container*>(inner));
        }
    }
    int32_t offsetX = worldBounds(*this).x - x();
    int32_t offsetY = worldBounds(*this).y - y();
    for (const Card* card : selected) {
        CardSet* set = card->cardSet();
        if (!set)
            continue;
        Surface* picture = card->rotation() != 0.0f ? set->texture(CardSlot::Select, card->rotation(), 1.0f, 1.0f)
                                                    : set->slot(CardSlot::Select);
        if (!picture || !picture->surface())
            continue;
        Rect area = selectionArea(*card);
        picture->setAlpha(static_cast<int>(card->alpha() * 255.0f));
        painter.blit(*picture, area.x - offsetX, area.y - offsetY);
    }
}

}
