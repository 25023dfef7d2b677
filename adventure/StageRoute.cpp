#include "adventure/StageRoute.h"

#include <array>

namespace quillory {

namespace {

    struct EyeSpyStop {
        int32_t stage;
        int32_t scene;
    };

    // The eye spy stages in route order, each with the scene it visits: the three scenes
    // take turns, so each is seen four times over the journey.
    constexpr std::array<EyeSpyStop, 12> EyeSpyStops { {
        { 3, 1 }, { 9, 0 }, { 15, 2 }, { 21, 1 }, { 27, 0 }, { 33, 2 },
        { 39, 1 }, { 45, 0 }, { 52, 2 }, { 59, 1 }, { 66, 0 }, { 74, 2 },
    } };

    // The first stage of each chapter from chapter 1 on: a chapter begins right after an
    // eye spy stage.
    constexpr std::array<int32_t, 11> ChapterStarts { 4, 10, 16, 22, 28, 34, 40, 46, 53, 60, 67 };

    const char* const SceneFiles[] = { "ispy1.kxl", "ispy2.kxl", "ispy3.kxl" };

}

StageKind stageKind(int32_t stage)
{
    if (stage == -1)
        return StageKind::BeforeStartStage;
    if (stage == FinishedStageNumber)
        return StageKind::FinishedStage;
    return eyeSpySceneNumber(stage) >= 0 ? StageKind::EyeSpyStage : StageKind::CardBoardStage;
}

int32_t chapterOf(int32_t stage)
{
    int32_t chapter = 0;
    for (int32_t start : ChapterStarts) {
        if (stage >= start)
            ++chapter;
    }
    return chapter;
}

int32_t levelNumberOf(int32_t stage)
{
    return stage - chapterOf(stage) + 1;
}

std::string levelFileName(int32_t stage)
{
    return "level" + std::to_string(levelNumberOf(stage)) + ".kxl";
}

int32_t stageOfLevel(int32_t level)
{
    if (level < 1 || level > CardLevelCount)
        return -1;
    for (int32_t stage = FirstStage; stage <= LastPlayableStage; ++stage) {
        if (stageKind(stage) == StageKind::CardBoardStage && levelNumberOf(stage) == level)
            return stage;
    }
    return -1;
}

std::string eyeSpyFileName(int32_t stage)
{
    const int32_t scene = eyeSpySceneNumber(stage);
    return scene >= 0 ? SceneFiles[scene] : std::string();
}

int32_t eyeSpySceneNumber(int32_t stage)
{
    for (const EyeSpyStop& stop : EyeSpyStops) {
        if (stop.stage == stage)
            return stop.scene;
    }
    return -1;
}

}
