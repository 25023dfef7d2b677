#pragma once

#include <cstdint>
#include <string>

namespace quillory {

// The adventure route: 75 playable stages (0 to 74), 63 card boards and 12 eye spy scenes,
// with -1 before the first stage and 75 once the homecoming has been reached.
enum class StageKind : int32_t {
    CardBoardStage = 0,
    EyeSpyStage = 1,
    BeforeStartStage = 2,
    FinishedStage = 3,
};

constexpr int32_t FirstStage = 0;
constexpr int32_t LastPlayableStage = 74;
constexpr int32_t FinishedStageNumber = 75;
constexpr int32_t CardLevelCount = 63;

StageKind stageKind(int32_t stage);
// The number of eye spy stages before `stage`: 0 to 11, and 11 also for stage 75.
int32_t chapterOf(int32_t stage);
// The level document of a card board stage, "level1.kxl" to "level63.kxl" in route order.
std::string levelFileName(int32_t stage);
// The card level number the stage plays (1 to 63 for the card board stages).
int32_t levelNumberOf(int32_t stage);
// The card board stage that plays card level `level` (1 to 63); -1 for any other number.
int32_t stageOfLevel(int32_t level);
// The scene document of an eye spy stage and the scene number the eye spy area is told;
// an empty name and -1 for any other stage.
std::string eyeSpyFileName(int32_t stage);
int32_t eyeSpySceneNumber(int32_t stage);

}
