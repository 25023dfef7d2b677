#include "platform/SystemCursor.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(SystemCursor, PacksBlackWhiteAndClearPixels)
{
    const char* rows[32] = { "X. X", ".......X", nullptr };
    SystemCursor::Bitmap data;
    SystemCursor::Bitmap mask;
    SystemCursor::pack(rows, data, mask);
    // Row 0: black, white, clear, black; the rest of the row is clear.
    EXPECT_EQ(data[0], 0x90);
    EXPECT_EQ(mask[0], 0xD0);
    EXPECT_EQ(data[1], 0);
    // Row 1 starts at byte 4: seven white pixels, then black.
    EXPECT_EQ(data[4], 0x01);
    EXPECT_EQ(mask[4], 0xFF);
    // A missing row is clear.
    EXPECT_EQ(mask[8], 0);
}
