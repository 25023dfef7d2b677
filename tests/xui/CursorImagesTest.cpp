#include "platform/SystemCursor.h"
#include "xui/CursorImages.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(SystemCursor, BuiltInPicturesAndHotSpots)
{
    SystemCursor::Bitmap data;
    SystemCursor::Bitmap mask;
    // The arrow's tip is black at 0,0; row 10 is X, nine white pixels, X.
    SystemCursor::pack(ArrowCursorRows, data, mask);
    EXPECT_EQ(data[0] & 0x80, 0x80);
    EXPECT_EQ(data[10 * 4], 0x80);
    EXPECT_EQ(mask[10 * 4], 0xFF);
    EXPECT_EQ(data[10 * 4 + 1], 0x20);
    EXPECT_EQ(mask[10 * 4 + 1], 0xE0);
    // The I-beam has nothing in its first row.
    SystemCursor::pack(IBeamCursorRows, data, mask);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mask[size_t(i)], 0);

    struct Case {
        const char* text;
        int x, y;
    } cases[] = { { "6,14", 6, 14 }, { "6,0", 6, 0 }, { "", 0, 0 }, { "3", 3, 0 }, { nullptr, 0, 0 } };
    for (const Case& c : cases) {
        int x = -1, y = -1;
        SystemCursor::parseHotSpot(c.text, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}
