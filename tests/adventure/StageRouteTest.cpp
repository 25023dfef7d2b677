// The route of stages: kinds, chapters, the card level of each card board stage and the
// scene of each eye spy stage.

#include "adventure/StageRoute.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace quillory;

namespace {

const std::vector<int32_t> EyeSpyStages { 3, 9, 15, 21, 27, 33, 39, 45, 52, 59, 66, 74 };

}

TEST(StageRoute, KindsOfEveryStage)
{
    EXPECT_EQ(stageKind(-1), StageKind::BeforeStartStage);
    EXPECT_EQ(stageKind(75), StageKind::FinishedStage);
    // Numbers off the route count as card boards.
    EXPECT_EQ(stageKind(-2), StageKind::CardBoardStage);
    EXPECT_EQ(stageKind(76), StageKind::CardBoardStage);
    const std::set<int32_t> eyeSpy(EyeSpyStages.begin(), EyeSpyStages.end());
    for (int32_t stage = 0; stage <= 74; ++stage)
        EXPECT_EQ(stageKind(stage), eyeSpy.count(stage) ? StageKind::EyeSpyStage : StageKind::CardBoardStage) << stage;
}

TEST(StageRoute, ChapterThresholds)
{
    struct Case {
        int32_t stage;
        int32_t chapter;
    };
    // Each chapter's first and last stage: a chapter ends with its eye spy stage.
    const Case cases[] = {
        { -1, 0 }, { 0, 0 }, { 3, 0 }, { 4, 1 }, { 9, 1 }, { 10, 2 }, { 15, 2 }, { 16, 3 }, { 21, 3 },
        { 22, 4 }, { 27, 4 }, { 28, 5 }, { 33, 5 }, { 34, 6 }, { 39, 6 }, { 40, 7 }, { 45, 7 },
        { 46, 8 }, { 52, 8 }, { 53, 9 }, { 59, 9 }, { 60, 10 }, { 66, 10 }, { 67, 11 }, { 74, 11 },
        { 75, 11 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(chapterOf(c.stage), c.chapter) << c.stage;
    // The chapter of every playable stage is the number of eye spy stages before it.
    for (int32_t stage = 0; stage <= 74; ++stage) {
        int32_t before = 0;
        for (int32_t eyeSpy : EyeSpyStages)
            before += eyeSpy < stage;
        EXPECT_EQ(chapterOf(stage), before) << stage;
    }
}

TEST(StageRoute, CardBoardStagesPlayTheSixtyThreeLevelsInOrder)
{
    std::vector<std::string> names;
    for (int32_t stage = 0; stage <= 74; ++stage) {
        if (stageKind(stage) == StageKind::CardBoardStage)
            names.push_back(levelFileName(stage));
    }
    ASSERT_EQ(names.size(), 63u);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], "level" + std::to_string(i + 1) + ".kxl");
    EXPECT_EQ(levelFileName(0), "level1.kxl");
    EXPECT_EQ(levelFileName(4), "level4.kxl");
    EXPECT_EQ(levelFileName(73), "level63.kxl");
    // The finished stage names a level that does not exist, so nothing is dealt for it.
    EXPECT_EQ(levelFileName(75), "level65.kxl");
}

TEST(StageRoute, StageOfLevelInvertsTheLevelNumbers)
{
    for (int32_t level = 1; level <= 63; ++level) {
        const int32_t stage = stageOfLevel(level);
        ASSERT_GE(stage, 0) << level;
        EXPECT_EQ(stageKind(stage), StageKind::CardBoardStage);
        EXPECT_EQ(levelFileName(stage), "level" + std::to_string(level) + ".kxl");
    }
    EXPECT_EQ(stageOfLevel(1), 0);
    EXPECT_EQ(stageOfLevel(4), 4);
    EXPECT_EQ(stageOfLevel(63), 73);
    for (int32_t outside : { -1, 0, 64, 65, 1000 })
        EXPECT_EQ(stageOfLevel(outside), -1) << outside;
}

TEST(StageRoute, EyeSpyScenes)
{
    struct Case {
        int32_t stage;
        const char* file;
        int32_t scene;
    };
    const Case cases[] = {
        { 3, "ispy2.kxl", 1 }, { 9, "ispy1.kxl", 0 }, { 15, "ispy3.kxl", 2 }, { 21, "ispy2.kxl", 1 },
        { 27, "ispy1.kxl", 0 }, { 33, "ispy3.kxl", 2 }, { 39, "ispy2.kxl", 1 }, { 45, "ispy1.kxl", 0 },
        { 52, "ispy3.kxl", 2 }, { 59, "ispy2.kxl", 1 }, { 66, "ispy1.kxl", 0 }, { 74, "ispy3.kxl", 2 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eyeSpyFileName(c.stage), c.file) << c.stage;
        EXPECT_EQ(eyeSpySceneNumber(c.stage), c.scene) << c.stage;
    }
    for (int32_t other : { -1, 0, 2, 4, 75 }) {
        EXPECT_EQ(eyeSpyFileName(other), "") << other;
        EXPECT_EQ(eyeSpySceneNumber(other), -1) << other;
    }
}
