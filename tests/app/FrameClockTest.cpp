#include "app/FrameClock.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(FrameClock, FirstFrameIsZeroAndStallsAreCapped)
{
    FrameClock clock;
    EXPECT_EQ(clock.advance(5000), 0.0f);
    EXPECT_EQ(clock.advance(5033), 33 * 0.001f);
    // A pause of 3 seconds advances the game by exactly a tenth of a second.
    EXPECT_EQ(clock.advance(8033), 0.1f);
    EXPECT_EQ(clock.advance(8133), 0.1f);
    EXPECT_EQ(clock.advance(8232), 99 * 0.001f);
    EXPECT_EQ(clock.advance(8232), 0.0f);
}

TEST(FrameClock, AFrameAfterASleepThroughStillFramesCoversTheWholeSleep)
{
    struct Case {
        const char* name;
        FrameStep step;
        uint32_t sleptMs;
        float expected;
    };
    const Case cases[] = {
        { "a sleep of 0.8 s", FrameStep::RealTime, 800, 0.8f },
        { "a sleep to the longest", FrameStep::RealTime, 1000, FrameClock::MaxStillSeconds },
        { "a stall past the longest", FrameStep::RealTime, 4000, FrameClock::MaxStillSeconds },
        { "a fixed step", FrameStep::Fixed, 800, 0.033f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameClock clock(c.step);
        clock.advance(1000);
        EXPECT_FLOAT_EQ(clock.advance(1000 + c.sleptMs, FrameClock::MaxStillSeconds), c.expected);
        // The next frame is an ordinary one again.
        EXPECT_EQ(clock.advance(1000 + c.sleptMs + 3000), c.step == FrameStep::Fixed ? 0.033f : 0.1f);
    }
}

TEST(FrameClock, TickCountWrapStillGivesTheTrueDifference)
{
    FrameClock clock;
    clock.advance(0xFFFFFFF0u);
    EXPECT_EQ(clock.advance(0x00000010u), 32 * 0.001f);
}

TEST(FrameClock, FixedStepIgnoresTheRealTime)
{
    FrameClock clock(FrameStep::Fixed);
    EXPECT_EQ(clock.advance(100), 0.0f);
    EXPECT_EQ(clock.advance(100), 0.033f);
    EXPECT_EQ(clock.advance(9000), 0.033f);
    EXPECT_EQ(clock.advance(9001), 0.033f);
    // Nor does it wait for the wall clock's deadline, as a real-time clock does.
    EXPECT_FALSE(clock.waitsForDeadline());
    EXPECT_TRUE(FrameClock(FrameStep::RealTime).waitsForDeadline());
}

TEST(FrameClock, MissedDeadlinesAreDroppedNotCaughtUp)
{
    struct Case {
        uint32_t deadline;
        uint32_t now;
        uint32_t next;
    };
    const Case cases[] = {
        { 1000, 1000, 1033 }, // on time
        { 1000, 1032, 1033 }, // a slow frame that still fits
        { 1000, 1033, 1066 }, // the next boundary is exactly now: it has passed
        { 1000, 1040, 1066 },
        { 1000, 1500, 1528 }, // many boundaries missed: one frame, then the next ahead
        { 0xFFFFFFF0u, 0xFFFFFFF0u, 0x00000011u },
        { 0xFFFFFFF0u, 0x00000020u, 0x00000032u },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrameClock::nextDeadline(c.deadline, c.now), c.next) << c.deadline << " " << c.now;
        EXPECT_FALSE(FrameClock::isDue(c.next, c.now));
    }
    EXPECT_TRUE(FrameClock::isDue(1000, 1000));
    EXPECT_FALSE(FrameClock::isDue(1000, 999));
    EXPECT_TRUE(FrameClock::isDue(0xFFFFFFF0u, 0x00000005u));
}
