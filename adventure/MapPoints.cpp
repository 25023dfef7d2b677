/*
 * Answers where things stand on the map from two constant tables. The plain lookup checks the
 * stage number only, while the marker's resting point asks stageKind first and reaches the table
 * just for kinds where the marker may rest. Eye spy markers have their own table, searched by
 * stage. All three answer (0, 0) when there is no point.
 */
#include "adventure/MapPoints.h"

#include "adventure/StageRoute.h"

#include <array>

namespace quillory {

namespace {

    // One point per stage 0 to 74; the route wanders off the picture's top and left
    // edges in places, which is why some points are negative.
    constexpr std::array<MapPoint, MapPathLength> Path { {
        { 175, 446 }, { 146, 439 }, { 117, 429 }, { 117, 429 }, { 33, 372 },
        { 12, 345 }, { -3, 314 }, { -12, 282 }, { -14, 246 }, { -14, 246 },
        { 45, 186 }, { 67, 183 }, { 90, 185 }, { 112, 189 }, { 133, 197 },
        { 133, 197 }, { 189, 177 }, { 202, 162 }, { 218, 149 }, { 235, 136 },
        { 253, 125 }, { 253, 125 }, { 232, 108 }, { 212, 108 }, { 194, 103 },
        { 177, 93 }, { 163, 79 }, { 163, 79 }, { 171, 10 }, { 185, 1 },
        { 201, -2 }, { 219, -3 }, { 236, -2 }, { 236, -2 }, { 296, 32 },
        { 321, 40 }, { 346, 40 }, { 371, 35 }, { 396, 27 }, { 396, 27 },
        { 471, -15 }, { 490, -20 }, { 510, -21 }, { 530, -19 }, { 550, -16 },
        { 550, -16 }, { 628, 11 }, { 647, 23 }, { 667, 39 }, { 683, 56 },
        { 694, 78 }, { 699, 101 }, { 699, 101 }, { 651, 161 }, { 619, 165 },
        { 586, 162 }, { 556, 150 }, { 526, 136 }, { 495, 122 }, { 495, 122 },
        { 411, 116 }, { 393, 122 }, { 377, 129 }, { 363, 140 }, { 349, 150 },
        { 338, 164 }, { 338, 164 }, { 370, 236 }, { 389, 243 }, { 410, 249 },
        { 431, 251 }, { 452, 250 }, { 473, 246 }, { 493, 240 }, { 493, 240 },
    } };

    struct EyeSpyPoint {
        int32_t stage;
        MapPoint point;
    };

    // Each entry carries its stage because the spacing is uneven: steps of 6 from 3 to 45, then
    // 52, 59, 66 and 74.
    constexpr std::array<EyeSpyPoint, 12> EyeSpyPoints { {
        { 3, { 85, 416 } }, { 9, { 12, 214 } }, { 15, { 177, 223 } }, { 21, { 280, 106 } },
        { 27, { 168, 59 } }, { 33, { 284, 12 } }, { 39, { 435, 19 } }, { 45, { 596, 4 } },
        { 52, { 694, 146 } }, { 59, { 461, 124 } }, { 66, { 353, 213 } }, { 74, { 537, 231 } },
    } };

}

MapPoint pathPoint(int32_t stage)
{
    // Both ends are tested before the cast to size_t, which would turn -1 into a huge index. Stage
    // 74 gives { 493, 240 }, stage 75 gives (0, 0).
    if (stage < 0 || stage >= MapPathLength)
        return {};
    return Path[static_cast<size_t>(stage)];
}

MapPoint stagePoint(int32_t stage)
{
    switch (stageKind(stage)) {
    case StageKind::BeforeStartStage:
        // Read directly, since stage -1 would fail the range check in pathPoint and give (0, 0).
        return Path[0];
    case StageKind::CardBoardStage:
        return pathPoint(stage);
    case StageKind::EyeSpyStage:
    case StageKind::FinishedStage:
        break;
    }
    return {};
}

MapPoint eyeSpyMarkerPoint(int32_t stage)
{
    for (const auto& entry : EyeSpyPoints) {
        if (entry.stage == stage)
            return entry.point;
    }
    return {};
}

}
