#pragma once

#include <array>
#include <cstdint>

namespace quillory {

// The homecoming voyage: the eighteen points the ship sails through, in order. The picture
// baker draws the route along them, so they live apart from the element.
struct SailWaypoint {
    int32_t x;
    int32_t y;
};

inline constexpr std::array<SailWaypoint, 18> SailWaypoints { {
    { 233, 211 }, { 262, 222 }, { 284, 244 }, { 302, 270 }, { 317, 302 }, { 331, 339 },
    { 348, 375 }, { 371, 412 }, { 397, 442 }, { 431, 465 }, { 465, 474 }, { 498, 473 },
    { 525, 465 }, { 555, 448 }, { 573, 429 }, { 582, 409 }, { 591, 378 }, { 594, 350 },
} };

}
