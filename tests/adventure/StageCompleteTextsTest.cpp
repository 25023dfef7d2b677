// The stage-complete dialogs' texts: times, grouped scores, best lines and clue ordinals.

#include "adventure/StageCompleteTexts.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quillory;

TEST(StageCompleteTextsTest, GroupsDigitsInThrees)
{
    struct Case {
        int64_t value;
        const char* text;
    };
    // Groups are counted from the right, so 12345 splits as 12 and 345, and the minus sign takes
    // no place in a group. The smallest int64_t has no positive counterpart in its own type, so
    // its row fails if the value is simply negated first.
    const Case cases[] = {
        { 0, "0" },
        { 999, "999" },
        { 1000, "1,000" },
        { 12345, "12,345" },
        { 100000, "100,000" },
        { 1234567, "1,234,567" },
        { -1000, "-1,000" },
        { std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupedNumber(c.value), c.text) << c.value;
}

TEST(StageCompleteTextsTest, ResultLines)
{
    struct Case {
        // Held as std::string so that the comparison with the expected literal is by content and
        // not by pointer.
        std::string actual;
        const char* expected;
    };
    // Fractions are cut, not rounded: 59.99 stays at 59 seconds. 3725.5 is 1 x 3600 + 2 x 60 +
    // 5.5, hence 01:02:05. Negative and NaN times read as zero. Hours may outgrow two digits:
    // 360000 / 3600 gives 100.
    const Case cases[] = {
        { timeLine(0.0f), "TIME: 00:00:00" },
        { timeLine(59.99f), "TIME: 00:00:59" },
        { timeLine(3725.5f), "TIME: 01:02:05" },
        { timeLine(-3.0f), "TIME: 00:00:00" },
        { timeLine(std::numeric_limits<float>::quiet_NaN()), "TIME: 00:00:00" },
        { scoreLine(999), "SCORE: 999" },
        { scoreLine(1000), "SCORE: 1,000" },
        { scoreLine(2345678), "SCORE: 2,345,678" },
        { bestTimeLine(3725), "Best: 01:02:05" },
        { bestTimeLine(360000), "Best: 100:00:00" },
        { bestScoreLine(42000), "Best: 42,000" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(StageCompleteTextsTest, CluesInRouteOrder)
{
    struct Case {
        int32_t stage;
        int32_t clue;
        const char* line;
    };
    const Case cases[] = {
        { 3, 1, "You've collected your 1st clue!" },
        { 9, 2, "You've collected your 2nd clue!" },
        { 15, 3, "You've collected your 3rd clue!" },
        { 21, 4, "You've collected your 4th clue!" },
        { 27, 5, "You've collected your 5th clue!" },
        { 33, 6, "You've collected your 6th clue!" },
        { 39, 7, "You've collected your 7th clue!" },
        { 45, 8, "You've collected your 8th clue!" },
        { 52, 9, "You've collected your 9th clue!" },
        { 59, 10, "You've collected your 10th clue!" },
        { 66, 11, "You've collected your 11th clue!" },
        { 74, 12, "You've collected your final clue!" },
    };
    // The line is built from the number the stage yields, so each row covers both steps. Clue 12
    // reads "final" instead of an ordinal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(clueNumberOfStage(c.stage), c.clue);
        EXPECT_EQ(collectedClueLine(clueNumberOfStage(c.stage)), c.line);
    }
    // Stages without a clue give 0, even right beside one: 4 follows 3, while 73 and 75 enclose
    // 74.
    for (int32_t stage : { -1, 0, 4, 73, 75 })
        EXPECT_EQ(clueNumberOfStage(stage), 0) << stage;
    // 0 and 13 lie just outside the valid clue numbers 1 to 12.
    EXPECT_EQ(clueOrdinal(0), "");
    EXPECT_EQ(clueOrdinal(13), "");
}
