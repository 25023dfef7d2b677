/*
 * Checks the slider arithmetic with plain numbers and no widgets. A SliderTrack is built from a
 * minimum, a maximum and the pixels of travel. A drag goes through knobOffsetForDrag to a knob
 * offset and from there through valueForKnobOffset to a value, while knobOffsetForValue goes the
 * other way.
 */
#include "xui/Rounding.h"
#include "xui/SliderTrack.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(Rounding, TruncatesThenAddsOneFromAHalf)
{
    // Only a positive remainder can round up: 2.5 truncates to 2 with 0.5 left over and gives 3,
    // while -2.7 truncates to -2 and stays there.
    struct Case {
        double value;
        int expected;
    } cases[] = {
        { 0.0, 0 }, { 0.49, 0 }, { 0.5, 1 }, { 2.5, 3 }, { 2.4999, 2 }, { 44.99, 45 },
        { -0.5, 0 }, { -2.7, -2 }, { 100.0, 100 },
        // Beyond the int range the ends are kept.
        { 1e12, 2147483647 }, { -1e12, -2147483647 - 1 }, { 2147483647.0, 2147483647 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundValue(c.value), c.expected) << c.value;
}

TEST(SliderTrack, SmoothDragGivesValue)
{
    // A 200-pixel back with a 20-pixel knob: 180 pixels of travel over 0 to 100.
    SliderTrack track(0, 100, 180);
    // Offset 1 is worth 0.56 and rounds up to 1; 179 is worth 99.4 and rounds down to 99. Wanted
    // offsets beyond the ends clamp to 0 or 180.
    struct Case {
        int wanted;
        int knob;
        int value;
    } cases[] = {
        { 90, 90, 50 }, { -15, 0, 0 }, { 400, 180, 100 }, { 1, 1, 1 }, { 179, 179, 99 },
    };
    for (const Case& c : cases) {
        int knob = track.knobOffsetForDrag(c.wanted, SliderType::Smooth);
        EXPECT_EQ(knob, c.knob) << c.wanted;
        EXPECT_EQ(track.valueForKnobOffset(knob), c.value) << c.wanted;
    }
}

TEST(SliderTrack, DiscreteDragSnapsToSteps)
{
    SliderTrack track(0, 4, 180);
    // Four steps over 180 pixels are 45 each. 22 pixels is 0.49 of a step and falls back to 0; 23
    // is 0.51 and goes on to 45.
    struct Case {
        int wanted;
        int knob;
        int value;
    } cases[] = {
        { 0, 0, 0 }, { 22, 0, 0 }, { 23, 45, 1 }, { 70, 90, 2 }, { 120, 135, 3 },
        { 160, 180, 4 }, { 999, 180, 4 }, { -50, 0, 0 },
    };
    for (const Case& c : cases) {
        int knob = track.knobOffsetForDrag(c.wanted, SliderType::Discrete);
        EXPECT_EQ(knob, c.knob) << c.wanted;
        EXPECT_EQ(track.valueForKnobOffset(knob), c.value) << c.wanted;
    }
}

TEST(SliderTrack, ValueToKnobClampsAndRounds)
{
    SliderTrack track(0, 100, 180);
    EXPECT_EQ(track.knobOffsetForValue(50), 90);
    EXPECT_EQ(track.knobOffsetForValue(33), 59); // 59.4
    EXPECT_EQ(track.knobOffsetForValue(-5), 0);
    EXPECT_EQ(track.knobOffsetForValue(250), 180);
}

TEST(SliderTrack, NonZeroMinimumSpansTheWholeTrack)
{
    SliderTrack track(10, 20, 100);
    EXPECT_EQ(track.knobOffsetForValue(10), 0);
    EXPECT_EQ(track.knobOffsetForValue(15), 50);
    EXPECT_EQ(track.knobOffsetForValue(20), 100);
    EXPECT_EQ(track.valueForKnobOffset(50), 15);
    // Ten steps over 100 pixels are 10 each, so 52 is 5.2 steps and snaps to 50.
    EXPECT_EQ(track.knobOffsetForDrag(52, SliderType::Discrete), 50);
}

TEST(SliderTrack, EmptyRangeOrTravelNeverDivides)
{
    // An empty range, no travel and negative travel all give offset 0 and the minimum.
    for (SliderTrack track : { SliderTrack(5, 5, 180), SliderTrack(0, 100, 0), SliderTrack(0, 100, -20) }) {
        EXPECT_EQ(track.knobOffsetForValue(50), 0);
        EXPECT_EQ(track.valueForKnobOffset(90), track.minimum());
        EXPECT_EQ(track.knobOffsetForDrag(90, SliderType::Discrete), 0);
        EXPECT_EQ(track.knobOffsetForDrag(90, SliderType::Smooth), 0);
    }
}

// A document may give a slider the widest range there is; dragging and placing the knob
// then neither overflow nor leave the track.
TEST(SliderTrack, TheWidestRangeStaysOnTheTrack)
{
    // The span, 4294967295, does not fit an int. The minimum is written as a subtraction because
    // 2147483648 is not an int literal.
    SliderTrack track(-2147483647 - 1, 2147483647, 180);
    EXPECT_EQ(track.knobOffsetForDrag(90, SliderType::Discrete), 90);
    EXPECT_EQ(track.knobOffsetForDrag(500, SliderType::Discrete), 180);
    EXPECT_EQ(track.knobOffsetForDrag(-5, SliderType::Discrete), 0);
    EXPECT_EQ(track.knobOffsetForValue(2147483647), 180);
    EXPECT_EQ(track.knobOffsetForValue(-2147483647 - 1), 0);
    EXPECT_EQ(track.valueForKnobOffset(180), 2147483647);
    EXPECT_EQ(track.valueForKnobOffset(0), -2147483647 - 1);
}
