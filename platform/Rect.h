#pragma once

#include "platform/Saturating.h"

#include <algorithm>
#include <cstdint>

namespace quillory {

// A rectangle in pixels: position and size as signed 32-bit values. A rectangle whose
// width or height is not greater than 0 is empty. Edges, unions and moves stop at the ends
// of the 32-bit range rather than wrap, whatever values a document gave.
struct Rect {
    int32_t x { 0 };
    int32_t y { 0 };
    int32_t w { 0 };
    int32_t h { 0 };

    constexpr Rect() = default;
    constexpr Rect(int32_t x_, int32_t y_, int32_t w_, int32_t h_)
        : x(x_), y(y_), w(w_), h(h_) { }

    constexpr bool isEmpty() const { return w <= 0 || h <= 0; }
    constexpr int32_t right() const { return saturatingAdd(x, w); }
    constexpr int32_t bottom() const { return saturatingAdd(y, h); }

    // The overlap of the two; all four values 0 when the other is empty. Width and height
    // never go below 0.
    constexpr Rect intersection(const Rect& other) const
    {
        if (other.isEmpty())
            return {};
        int32_t left = std::max(x, other.x);
        int32_t top = std::max(y, other.y);
        int32_t r = std::min(right(), other.right());
        int32_t b = std::min(bottom(), other.bottom());
        return { left, top, std::max(0, saturatingSub(r, left)), std::max(0, saturatingSub(b, top)) };
    }

    // The bounding box of both; an empty side leaves the other unchanged.
    constexpr Rect united(const Rect& other) const
    {
        if (other.isEmpty())
            return *this;
        if (isEmpty())
            return other;
        int32_t left = std::min(x, other.x);
        int32_t top = std::min(y, other.y);
        return { left, top, saturatingSub(std::max(right(), other.right()), left),
            saturatingSub(std::max(bottom(), other.bottom()), top) };
    }

    // True when this rectangle is not empty and the other lies wholly within it, edges
    // included.
    constexpr bool contains(const Rect& other) const
    {
        return !isEmpty() && other.x >= x && other.y >= y && other.right() <= right()
            && other.bottom() <= bottom();
    }

    // True when the point lies inside: left and top edges in, right and bottom edges out.
    constexpr bool containsPoint(int32_t px, int32_t py) const
    {
        return px >= x && static_cast<int64_t>(px) < static_cast<int64_t>(x) + w && py >= y
            && static_cast<int64_t>(py) < static_cast<int64_t>(y) + h;
    }

    constexpr bool intersects(const Rect& other) const
    {
        return !intersection(other).isEmpty();
    }

    constexpr Rect translated(int32_t dx, int32_t dy) const
    {
        return { saturatingAdd(x, dx), saturatingAdd(y, dy), w, h };
    }

    constexpr bool operator==(const Rect& o) const
    {
        return x == o.x && y == o.y && w == o.w && h == o.h;
    }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

}
