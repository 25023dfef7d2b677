/*
 * Moves a pair's cards in or back by one step per call, each step covering the distance left
 * divided by the steps left. The counts live in the entries and carry over between calls. Swept
 * cards have none of their own and borrow the newer card's count, less one.
 */
#include "cards/UndoFlight.h"
#include "cards/WorldBounds.h"

#include "cards/Card.h"
#include "xui/Container.h"

namespace quillory {

namespace {

    constexpr int FlyInSteps = 10;
    constexpr int FlyBackSteps = 8;

    // Moves `value` toward `target` by (target - value) / remaining without passing it.
    float approach(float value, float target, int remaining)
    {
        float next = value + (target - value) / static_cast<float>(remaining);
        if ((target >= value && next > target) || (target <= value && next < target))
            next = target;
        return next;
    }

}

bool stepCardToward(Card& card, int& step, int steps, int tx, int ty, float rotation)
{
    int remaining = steps - step;
    ++step;
    if (remaining <= 0)
        return true;
    float r = approach(card.rotation(), rotation, remaining);
    if (r != card.rotation())
        card.setRotation(r);
    // The fraction cut off below is made up later, because each step starts from the current
    // position: from 0 to 25 in 10 steps, x goes to 2, then 4, and the last step lands on 25.
    float nx = approach(static_cast<float>(card.x()), static_cast<float>(tx), remaining);
    float ny = approach(static_cast<float>(card.y()), static_cast<float>(ty), remaining);
    card.setPosition(static_cast<int32_t>(nx), static_cast<int32_t>(ny));
    // A card whose target rotation is not zero fails this test on landing and is reported by the
    // next call, when no steps remain.
    return card.rotation() == 0.0f && card.x() == tx && card.y() == ty;
}

bool stepPairIn(UndoEntry& a, UndoEntry& b)
{
    // Read before the newer card's step is counted: when that count is 10 the swept cards use 9,
    // so they land one call after the pair.
    int trailing = b.step - 1;
    bool arrived = stepCardToward(*a.card, a.step, FlyInSteps, a.targetX, a.targetY, a.targetRotation);
    arrived = stepCardToward(*b.card, b.step, FlyInSteps, b.targetX, b.targetY, b.targetRotation) && arrived;
    if (a.card->category() == CardCategory::Joker) {
        for (UndoExtra& extra : b.extras) {
            int step = trailing;
            arrived = stepCardToward(*extra.card, step, FlyInSteps, b.targetX, b.targetY, b.targetRotation) && arrived;
        }
    }
    return arrived;
}

bool stepPairBack(const Container& box, UndoEntry& a, UndoEntry& b)
{
    int trailing = b.step - 1;
    bool arrived = true;
    for (UndoEntry* entry : { &a, &b }) {
        Rect target = placeInBox(box, entry->parent, entry->origin);
        arrived
            = stepCardToward(*entry->card, entry->step, FlyBackSteps, target.x, target.y, entry->rotation) && arrived;
    }
    if (a.card->category() == CardCategory::Joker) {
        for (UndoExtra& extra : b.extras) {
            int step = trailing;
            Rect target = placeInBox(box, extra.parent, extra.origin);
            arrived = stepCardToward(*extra.card, step, FlyBackSteps, target.x, target.y, extra.rotation) && arrived;
        }
    }
    return arrived;
}

Rect placeInBox(const Container& box, const Container* parent, const Rect& origin)
{
    // Without a parent, `origin` is taken as canvas coordinates. With the parent at x 100,
    // `origin` at 30 and the box at 20, the result is 110.
    Rect parentWorld = parent ? worldBounds(*parent) : Rect {};
    Rect boxWorld = worldBounds(box);
    return { parentWorld.x + origin.x - boxWorld.x, parentWorld.y + origin.y - boxWorld.y, origin.w, origin.h };
}

}
