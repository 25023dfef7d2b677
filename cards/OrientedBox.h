#pragma once

#include "platform/Rect.h"

#include <array>

namespace quillory {

class Card;

// The true outline of a possibly rotated card: its corners, two edge axes scaled so that
// the box's own corners project between origin k and origin k + 1, and the card's
// rectangle for a quick first test.
struct OrientedBox {
    struct Point {
        float x { 0.0f };
        float y { 0.0f };
        bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    };

    Rect rect;
    bool valid { false };
    std::array<Point, 4> corners {};
    std::array<Point, 2> axes {};
    std::array<float, 2> origins {};

    // The outline of `card` as it lies now: centred on its rectangle, the size of its
    // card set's back, turned by its rotation.
    static OrientedBox of(const Card& card);
    // The same from plain numbers: centre, size and counter-clockwise degrees.
    static OrientedBox make(const Rect& rect, float centreX, float centreY, float width, float height,
        float degrees);

    // Separating-axis test; boxes whose rectangles share no area never overlap, and
    // outlines that only touch count as overlapping.
    bool overlaps(const OrientedBox& other) const;

    bool operator==(const OrientedBox& other) const;

private:
    bool testsAgainst(const OrientedBox& other) const;
};

}
