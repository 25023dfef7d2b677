#pragma once

#include <cstdint>

namespace quillory {

// A point on the map, in map pixels (relative to the map, as the markers are placed).
struct MapPoint {
    int32_t x { 0 };
    int32_t y { 0 };

    bool operator==(const MapPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const MapPoint& other) const { return !(*this == other); }
};

constexpr int32_t MapPathLength = 75;

// The player marker's resting point for a stage: the route's start for stage -1, the
// path point of a card board stage, and (0, 0) for an eye spy stage, stage 75 or any
// stage off the route (the marker never rests there).
MapPoint stagePoint(int32_t stage);
// The path point of stage 0 to 74 as the table holds it (an eye spy stage repeats the
// point of the stage before it); (0, 0) off the table.
MapPoint pathPoint(int32_t stage);
// Where the eye spy marker stands for one of the twelve eye spy stages; (0, 0) otherwise.
MapPoint eyeSpyMarkerPoint(int32_t stage);

}
