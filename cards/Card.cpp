#include "cards/Card.h"
#include "cards/CardAttributes.h"
#include "cards/CardPicture.h"
#include "cards/PointerReplay.h"
#include "cards/ShakeDouble.h"
#include "cards/WorldBounds.h"

#include "cards/CardBoard.h"
#include "cards/CardSet.h"
#include "platform/Painter.h"
#include "platform/PointerState.h"
#include "platform/SurfaceLayers.h"
#include "xui/Container.h"
#include "xui/PointerPosition.h"

#include <algorithm>
#include <cmath>

namespace quillory {

namespace {

    // The last frames of the selection and lock strips.
    constexpr int LastSelectionFrame = 5;
    constexpr int LastLockFrame = 17;

    int cardHitTextures(const Widget& widget, const Surface* textures[2])
    {
        // The kind number alone does not make a widget a card: one that only claims the
        // kind has no picture to be hit on.
        const auto* card = dynamic_cast<const Card*>(&widget);
        if (!card)
            return 0;
        textures[0] = &card->cardImage();
        return 1;
    }

    bool hasStrip(CardCategory category)
    {
        return category == CardCategory::Joker || category == CardCategory::Key || category == CardCategory::Magnet;
    }

}

const ElementClass Card::elementClass { "kx", "card", Card::Kind, createElement<Card>, applyCardAttributes, nullptr,
    cardHitTextures };

Card::Card()
    : Widget(Kind)
{
}

Card::~Card()
{
    // A double refers back to its source and lives in another part of the tree: whichever
    // goes first must not leave the other pointing at it. Destructors never touch the tree
    // itself, since a whole document may be coming down around them.
    if (!m_partner)
        return;
    if (m_shakeActive) {
        m_partner->m_partner = nullptr;
        m_partner->m_notShaking = true;
        return;
    }
    // The double stays where its parent keeps it and hides itself at its next update.
    m_partner->m_partner = nullptr;
    m_partner->m_orphaned = true;
}

bool Card::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

CardBoard* Card::findBoard() const
{
    for (Element* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* board = kindCast<CardBoard>(ancestor))
            return board;
    }
    return nullptr;
}

void Card::markRecompose()
{
    m_recomposeNeeded = true;
}

void Card::setCardSet(CardSet* set)
{
    m_cardSet = set;
    markRecompose();
    Surface* select = set ? set->slot(CardSlot::Select) : nullptr;
    int w = select ? select->width() : 0;
    int h = select ? select->height() : 0;
    int cx = x() + width() / 2;
    int cy = y() + height() / 2;
    // Nothing is drawn at the selection texture's size in between, so only the area the
    // card leaves and the area it ends up in need drawing again. A level gives every card
    // its set in one go, and each area fewer keeps the screen's list of areas short.
    invalidateSelf();
    const bool invalidating = invalidationEnabled();
    disableInvalidation();
    setRect(cx - w / 2, cy - h / 2, w, h, Notify::Yes);
    compose();
    if (invalidating)
        enableInvalidation();
    invalidateSelf();
}

void Card::setOrientation(Orientation orientation)
{
    if (m_flipping || orientation == m_orientation)
        return;
    m_orientation = orientation;
    markRecompose();
    invalidateSelf();
    if (!m_hoverCheck)
        return;
    PointerState pointer = readPointerState();
    if (worldBounds(*this).containsPoint(pointer.x, pointer.y)) {
        if (CardBoard* board = findBoard())
            board->setHover(this);
    }
}

void Card::turnOver()
{
    if (m_flipping)
        return;
    if (isSpecial()) {
        setOrientation(otherSide(m_orientation));
        return;
    }
    m_flipping = true;
    m_flipTime = 0.0f;
    m_flipPhase = 0.0f;
}

void Card::setRotation(float degrees)
{
    m_rotation = degrees;
    compose();
    invalidateSelf();
}

void Card::setValue(int value)
{
    const bool unseen = valueUnseen();
    m_value = value;
    markRecompose();
    if (!unseen)
        invalidateSelf();
}

void Card::setSuit(int suit)
{
    const bool unseen = valueUnseen();
    m_suit = suit;
    markRecompose();
    if (!unseen)
        invalidateSelf();
}

bool Card::valueUnseen() const
{
    // A playing card lying face down shows its design's back, whatever its value and suit
    // (composed or shared, the picture is the same): the dealer handing out the values of a
    // whole board so redraws nothing.
    return showsSharedBack();
}

void Card::setCategory(CardCategory category)
{
    m_category = category;
    markRecompose();
    invalidateSelf();
}

void Card::setState(CardState state)
{
    CardState old = m_state;
    if (old != state && (old == CardState::Selected || state == CardState::Selected)) {
        if (CardBoard* board = findBoard())
            board->invalidateSelectionArea(*this);
    }
    m_state = state;
    markRecompose();
    if ((m_category == CardCategory::Lock && state == CardState::Used) || state == CardState::Selected)
        m_animFrame = 0;
    if ((m_category == CardCategory::Key || m_category == CardCategory::Magnet) && state == CardState::Selected)
        m_animTimer = 0.05f;
    invalidateSelf();
}

void Card::setAlpha(float alpha)
{
    m_fade.setValue(alpha);
    applyImageAlpha();
    invalidateSelf();
}

void Card::applyImageAlpha()
{
    const int value = static_cast<int>(m_fade.value() * 255.0f);
    if (m_cardImage.isShared()) {
        // Cards that share a picture all show it at their common alpha; a card that fades
        // on its own takes a copy first.
        if (m_cardImage.hasAlpha(value))
            return;
        m_cardImage.makeUnique();
    }
    m_cardImage.setAlpha(value);
}

bool Card::showsSharedBack() const
{
    return isPlayingCard(m_category) && m_orientation == Orientation::FaceDown && !m_flipping
        && !std::isnan(m_rotation);
}

void Card::fadeTo(float target, float seconds)
{
    m_fade.start(target, seconds);
}

bool Card::isUnlocked() const
{
    return m_category == CardCategory::Lock && m_state == CardState::Used && m_animFrame == LastLockFrame;
}

bool Card::compose()
{
    Surface* back = m_cardSet ? m_cardSet->slot(CardSlot::Back) : nullptr;
    if (!back || !back->surface()) {
        m_recomposeNeeded = true;
        return false;
    }
    // Cleared first: a change made while composing (a hover found by the re-centring
    // below) asks for the next compose again.
    m_recomposeNeeded = false;
    const bool sharedBack = showsSharedBack();
    if (sharedBack) {
        if (const Surface* picture = m_cardSet->backPicture(m_rotation)) {
            m_cardImage.share(*picture);
            finishCompose();
            return true;
        }
    }
    // Other cards may show this picture: the new one is drawn on a canvas of its own.
    if (m_cardImage.isShared())
        m_cardImage.release();
    const int W = back->width();
    const int H = back->height();
    m_cardImage.resize(W, H, ResizeMode::Crop);
    m_cardImage.switchAlphaOff();
    clearSurface(m_cardImage);

    float s = 1.0f;
    Orientation shown = m_orientation;
    if (m_flipping) {
        if (m_flipPhase <= 0.5f) {
            s = (0.5f - m_flipPhase) * 2.0f;
        } else {
            s = (m_flipPhase - 0.5f) * 2.0f;
            shown = otherSide(m_orientation);
        }
    }
    switch (m_category) {
    case CardCategory::Joker:
    case CardCategory::Key:
    case CardCategory::Lock:
    case CardCategory::Magnet:
        drawSpecialCard(m_cardImage, *m_cardSet, m_category, m_state, m_animFrame, s);
        break;
    case CardCategory::Fixed:
    case CardCategory::Random:
        if (shown == Orientation::FaceDown) {
            if (Surface* texture = m_cardSet->texture(CardSlot::Back, 0.0f, s, 1.0f))
                drawLayer(*texture, texture->bounds(), m_cardImage, 0, 0, LayerMode::Copy);
        } else {
            drawCardFace(m_cardImage, *m_cardSet, m_value, m_suit, m_state, s);
        }
        break;
    }

    if (m_rotation != 0.0f) {
        if (SDL_Surface* rotated = rotoZoomedCopy(m_cardImage, m_rotation, 1.0, 1.0))
            m_cardImage.replace(rotated);
    }
    if (sharedBack) {
        // Kept at full alpha, the alpha of every card at rest.
        m_cardImage.setAlpha(255);
        m_cardSet->keepBackPicture(m_rotation, m_cardImage);
    }
    finishCompose();
    return true;
}

void Card::finishCompose()
{
    if (!m_flipping && (m_cardImage.width() != width() || m_cardImage.height() != height())) {
        int cx = x() + width() / 2;
        int cy = y() + height() / 2;
        setRect(cx - m_cardImage.width() / 2, cy - m_cardImage.height() / 2, m_cardImage.width(),
            m_cardImage.height(), Notify::Yes);
    }
    applyImageAlpha();
}

void Card::render(Painter& painter)
{
    if (m_recomposeNeeded)
        compose();
    if (!m_cardImage.surface())
        return;
    int cx = x() + width() / 2;
    int cy = y() + height() / 2;
    painter.blit(m_cardImage, cx - m_cardImage.width() / 2, cy - m_cardImage.height() / 2);
}

bool Card::handleEvent(const InputEvent& event)
{
    if (event.kind == InputPointerDown && event.code == LeftButton && m_state == CardState::Hover
        && m_orientation == Orientation::FaceUp && rect().containsPoint(pointerX(event), pointerY(event))) {
        setState(CardState::Selected);
        m_animFrame = 0;
        m_animTimer = (m_category == CardCategory::Magnet || m_category == CardCategory::Key) ? 0.05f : 0.0f;
        invalidateSelf();
    }
    return false;
}

void Card::onRectChanged(int32_t, int32_t, int32_t, int32_t)
{
    if (m_hoverCheck) {
        if (CardBoard* board = findBoard())
            replayPointerMotion(*board);
    }
    if (auto* board = kindCast<CardBoard>(parent()))
        board->requestRefresh();
}

void Card::update(float dt)
{
    m_retiredDouble.reset();
    if (m_orphaned) {
        // The card this double stood in for is gone; nothing is left to show.
        m_orphaned = false;
        m_shakeActive = false;
        clearFlags(FlagsVisible);
        return;
    }

    if (m_shakeActive) {
        ShakeSwing::Step step = m_swing.advance(dt);
        if (step.finished) {
            ShakeDouble::finish(*this);
            return;
        }
        if (step.dx != 0 || step.dy != 0)
            setPosition(x() + step.dx, y() + step.dy);
    }

    if (m_state == CardState::Selected && hasStrip(m_category)) {
        float interval = m_category == CardCategory::Joker ? 0.0f : 0.05f;
        if (m_animTimer <= 0.0f) {
            m_animTimer = interval;
            m_animFrame = m_animFrame >= LastSelectionFrame ? 0 : m_animFrame + 1;
            compose();
            invalidateSelf();
        } else {
            m_animTimer -= dt;
        }
    }

    if (m_state == CardState::Used && m_category == CardCategory::Lock) {
        if (m_animTimer <= 0.0f) {
            m_animTimer = 0.0f;
            if (m_animFrame != LastLockFrame)
                ++m_animFrame;
            compose();
            invalidateSelf();
        } else {
            m_animTimer -= dt;
        }
    }

    if (std::optional<float> alpha = m_fade.step(dt))
        setAlpha(*alpha);

    if (m_flipping) {
        m_flipTime += 0.06f;
        m_flipPhase = std::clamp(m_flipTime * 4.0f, 0.0f, 1.0f);
        if (m_flipPhase >= 1.0f) {
            m_flipping = false;
            m_flipTime = 0.0f;
            m_flipPhase = 0.0f;
            setOrientation(otherSide(m_orientation));
        } else {
            markRecompose();
            invalidateSelf();
        }
    }
}

float Card::stillFor() const
{
    const bool selectionPlays = m_state == CardState::Selected && hasStrip(m_category);
    const bool lockPlays = m_state == CardState::Used && m_category == CardCategory::Lock;
    if (m_retiredDouble || m_orphaned || m_shakeActive || selectionPlays || lockPlays || m_fade.isRunning()
        || m_flipping)
        return 0.0f;
    return StillForever;
}

void Card::shake(int repeats, float interval)
{
    ShakeDouble::start(*this, ShakeDouble::Ending::AfterRepeats, repeats, interval);
}

void Card::shakeForever(float interval)
{
    ShakeDouble::start(*this, ShakeDouble::Ending::Never, 0, interval);
}

void Card::stopShake()
{
    ShakeDouble::stopAtRest(*this);
}

void Card::endShakeNow()
{
    ShakeDouble::endNow(*this);
}

}
