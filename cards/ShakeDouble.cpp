#include "cards/ShakeDouble.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/WorldBounds.h"
#include "xui/Container.h"

#include <memory>

namespace quillory {

namespace {

    constexpr ElementKind LevelAreaKind = 133;

}

void ShakeDouble::start(Card& card, Ending ending, int repeats, float interval)
{
    if (card.m_shakeActive)
        return;
    // A second shake replaces the first rather than leaving its double behind.
    if (card.m_partner)
        endNow(card);
    Container* levelArea = nullptr;
    for (Element* ancestor = card.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->isKindOf(LevelAreaKind)) {
            levelArea = static_cast<Container*>(ancestor);
            break;
        }
    }
    // The double lives in the level area, above everything on the card screen; without one
    // there is nowhere to show it and the card stays still.
    if (!levelArea)
        return;

    card.m_notShaking = false;

    auto doubleCard = std::make_unique<Card>();
    Card& d = *doubleCard;
    d.m_state = card.m_state;
    d.m_cardSet = card.m_cardSet;
    d.m_category = card.m_category;
    d.m_orientation = card.m_orientation;
    d.m_rotation = card.m_rotation;
    d.m_value = card.m_value;
    d.m_suit = card.m_suit;
    // The double shows the card's alpha but runs no fade of its own.
    d.m_fade = card.m_fade;
    d.m_fade.stop();
    d.m_animFrame = card.m_animFrame;
    d.m_animTimer = card.m_animTimer;
    d.m_swing.start(ending == Ending::AfterRepeats, repeats, interval);
    d.m_shakeActive = true;
    d.m_notShaking = false;
    d.m_partner = &card;
    // The double stands exactly where the card is seen, whatever lies between the card
    // and the level area.
    Rect world = worldBounds(card);
    Rect areaWorld = worldBounds(*levelArea);
    d.setRect(world.x - areaWorld.x, world.y - areaWorld.y, card.width(), card.height(), Notify::No);
    card.m_partner = doubleCard.release();
    levelArea->add(card.m_partner);
    card.m_partner->compose();
    card.m_partner->invalidateSelf();

    card.setAlpha(0.0f);
    card.clearFlags(FlagUpdate);
}

void ShakeDouble::finish(Card& shakeDouble)
{
    shakeDouble.m_shakeActive = false;
    Card* source = shakeDouble.m_partner;
    shakeDouble.m_partner = nullptr;
    if (!source) {
        // The source card is gone; the double stays still where it is, owned by its parent.
        return;
    }
    if (auto* container = kindCast<Container>(shakeDouble.parent()))
        container->remove(&shakeDouble);
    source->m_partner = nullptr;
    source->m_notShaking = true;
    source->setAlpha(1.0f);
    source->setFlags(FlagsVisible, true);
    if (CardBoard* board = source->findBoard())
        board->setBusy(false);
    source->m_retiredDouble.reset(&shakeDouble);
}

void ShakeDouble::stopAtRest(Card& card)
{
    Card* d = card.m_shakeActive ? &card : card.m_partner;
    if (!d || !d->m_shakeActive)
        return;
    d->m_swing.stopAtRest();
}

void ShakeDouble::endNow(Card& card)
{
    if (card.m_shakeActive) {
        if (card.m_partner)
            endNow(*card.m_partner);
        return;
    }
    Card* d = card.m_partner;
    if (!d)
        return;
    finish(*d);
    // This card is not updating its double now, so the double can go at once.
    card.m_retiredDouble.reset();
}

}
