#include "cards/DealRandom.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(DealRandom, DrawsFollowTheSharedSequenceAndReseedingRepeatsIt)
{
    // state = state * 214013 + 2531011; the draw is bits 16..30.
    DealRandom::seed(1);
    EXPECT_EQ(DealRandom::draw(), 41);
    EXPECT_EQ(DealRandom::draw(), 18467);
    EXPECT_EQ(DealRandom::draw(), 6334);
    DealRandom::seed(0);
    EXPECT_EQ(DealRandom::draw(), 38);
    DealRandom::seed(1);
    EXPECT_EQ(DealRandom::below(10), 1);
    // Large seeds wrap modulo 2^32 and stay within 15 bits.
    DealRandom::seed(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        int draw = DealRandom::draw();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, 32767);
    }
    EXPECT_EQ(DealRandom::below(0), 0);
}
