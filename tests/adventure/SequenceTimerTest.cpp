/*
 * Checks a one-shot timer: start() sets a duration and zeroes the elapsed time, advance() adds to
 * it, and a true answer from done() clears both.
 */
#include "adventure/SequenceTimer.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

TEST(SequenceTimer, NeverStartedIsDoneAtOnce)
{
    SequenceTimer timer;
    timer.advance(1.0f);
    EXPECT_TRUE(timer.done());
    EXPECT_EQ(timer.elapsed(), 0.0f);
}

TEST(SequenceTimer, DoneOnceTheDurationHasPassedAndAskingClearsIt)
{
    SequenceTimer timer;
    timer.start(0.1f);
    timer.advance(0.05f);
    EXPECT_FALSE(timer.done());
    // Asked twice because a negative answer must keep the 0.05 s already counted.
    EXPECT_FALSE(timer.done());
    timer.advance(0.05f);
    EXPECT_TRUE(timer.done());
    EXPECT_EQ(timer.duration(), 0.0f);
    EXPECT_EQ(timer.elapsed(), 0.0f);
    // Cleared, it counts nothing more and stays done.
    timer.advance(0.5f);
    EXPECT_EQ(timer.elapsed(), 0.0f);
    EXPECT_TRUE(timer.done());
}

TEST(SequenceTimer, StartingAgainBeginsFromZero)
{
    SequenceTimer timer;
    timer.start(0.2f);
    timer.advance(0.15f);
    timer.start(0.2f);
    // Without the reset, 0.15 + 0.15 would pass 0.2.
    timer.advance(0.15f);
    EXPECT_FALSE(timer.done());
}

}
