#pragma once

#include <cstdint>
#include <limits>

namespace quillory {

// Sums and differences of pixel values that stop at the ends of the 32-bit range instead of
// wrapping, so a rectangle far out at the edge of the coordinate space stays a rectangle.
constexpr int32_t saturate32(int64_t value)
{
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < low ? low : (value > high ? high : value));
}

constexpr int32_t saturatingAdd(int32_t a, int32_t b)
{
    return saturate32(static_cast<int64_t>(a) + b);
}

constexpr int32_t saturatingSub(int32_t a, int32_t b)
{
    return saturate32(static_cast<int64_t>(a) - b);
}

constexpr int32_t saturatingNeg(int32_t a)
{
    return saturate32(-static_cast<int64_t>(a));
}

}
