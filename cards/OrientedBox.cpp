/*
 * Builds the outline of a turned card and tests two outlines for overlap. of() reads the card's
 * measures and make() turns them into corners and scaled axes; overlaps() then projects each box's
 * corners on the other's axes. A box is a snapshot and must be built again once its card moves or
 * turns.
 */
#include "cards/OrientedBox.h"

#include "cards/Card.h"
#include "cards/CardSet.h"

#include <algorithm>
#include <cmath>

namespace quillory {

OrientedBox OrientedBox::of(const Card& card)
{
    const Rect& r = card.rect();
    float cx = static_cast<float>(r.x) + static_cast<float>(r.w) / 2.0f;
    float cy = static_cast<float>(r.y) + static_cast<float>(r.h) / 2.0f;
    float w = 0.0f;
    float h = 0.0f;
    if (CardSet* set = card.cardSet()) {
        if (Surface* back = set->slot(CardSlot::Back)) {
            w = static_cast<float>(back->width());
            h = static_cast<float>(back->height());
        }
    }
    return make(r, cx, cy, w, h, card.rotation());
}

OrientedBox OrientedBox::make(const Rect& rect, float cx, float cy, float width, float height, float degrees)
{
    OrientedBox box;
    box.rect = rect;
    box.valid = true;
    // The factor turns degrees into radians, and the minus makes positive degrees
    // counter-clockwise with y growing downward. At 90 degrees u is (0, -width / 2), so the card's
    // right side points up.
    float a = -degrees * 0.017453293f;
    Point u { std::cos(a) * width / 2.0f, std::sin(a) * width / 2.0f };
    Point v { -std::sin(a) * height / 2.0f, std::cos(a) * height / 2.0f };
    box.corners[0] = { cx - u.x - v.x, cy - u.y - v.y };
    box.corners[1] = { cx + u.x - v.x, cy + u.y - v.y };
    box.corners[2] = { cx + u.x + v.x, cy + u.y + v.y };
    box.corners[3] = { cx - u.x + v.x, cy - u.y + v.y };
    const Point ends[2] = { box.corners[1], box.corners[3] };
    for (int k = 0; k < 2; ++k) {
        Point axis { ends[k].x - box.corners[0].x, ends[k].y - box.corners[0].y };
        float squared = axis.x * axis.x + axis.y * axis.y;
        // A card without a back texture has no extent; its axes stay zero rather than
        // turning into the not-a-number of a division by zero.
        if (squared > 0.0f) {
            // Dividing by the squared length makes the edge project to exactly 1: an edge (52, 0)
            // gives the axis (1/52, 0).
            axis.x /= squared;
            axis.y /= squared;
        } else {
            axis = {};
        }
        box.axes[static_cast<size_t>(k)] = axis;
        box.origins[static_cast<size_t>(k)] = box.corners[0].x * axis.x + box.corners[0].y * axis.y;
    }
    return box;
}

bool OrientedBox::testsAgainst(const OrientedBox& other) const
{
    for (size_t k = 0; k < 2; ++k) {
        float tMin = 0.0f;
        float tMax = 0.0f;
        for (size_t i = 0; i < 4; ++i) {
            float t = other.corners[i].x * axes[k].x + other.corners[i].y * axes[k].y;
            if (i == 0 || t < tMin)
                tMin = t;
            if (i == 0 || t > tMax)
                tMax = t;
        }
        if (tMin > origins[k] + 1.0f || tMax < origins[k])
            return false;
    }
    return true;
}

bool OrientedBox::overlaps(const OrientedBox& other) const
{
    // A box that was never made has no usable rectangle, so the quick test needs both to be valid.
    if (valid && other.valid && rect.intersection(other.rect).isEmpty())
        return false;
    // Both directions are needed, since a gap may show on the axes of just one box.
    return testsAgainst(other) && other.testsAgainst(*this);
}

bool OrientedBox::operator==(const OrientedBox& other) const
{
    return corners == other.corners && axes == other.axes && origins == other.origins;
}

}
