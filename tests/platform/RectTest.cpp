#include "platform/Rect.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quillory;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

}

// Documents may put rectangles anywhere in the 32-bit range; edges and moves stop at its
// ends instead of wrapping round to the other side.
TEST(Rect, EdgesAndMovesStopAtTheEndsOfTheRange)
{
    struct Case {
        Rect rect;
        int32_t dx, dy;
        int32_t right, bottom;
        Rect moved;
    };
    const Case cases[] {
        { { 10, 20, 30, 40 }, 5, -5, 40, 60, { 15, 15, 30, 40 } },
        { { kMax, kMax, kMax, kMax }, kMax, kMax, kMax, kMax, { kMax, kMax, kMax, kMax } },
        { { kMin, kMin, 10, 10 }, kMin, kMin, kMin + 10, kMin + 10, { kMin, kMin, 10, 10 } },
        { { kMax - 5, 0, 10, kMin }, 3, -1, kMax, kMin, { kMax - 2, -1, 10, kMin } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rect.right(), c.right);
        EXPECT_EQ(c.rect.bottom(), c.bottom);
        EXPECT_EQ(c.rect.translated(c.dx, c.dy), c.moved);
    }
}

TEST(Rect, OverlapsAndUnionsOfFarRectanglesStayWithinTheRange)
{
    const Rect far { kMax - 10, kMax - 10, kMax, kMax };
    const Rect low { kMin, kMin, kMax, kMax };
    const Rect near { kMax - 20, kMax - 20, 15, 15 };

    EXPECT_EQ(far.intersection(near), Rect(kMax - 10, kMax - 10, 5, 5));
    EXPECT_TRUE(low.intersection(far).isEmpty());

    // The union of the two ends is as large as the range allows, not negative.
    const Rect both = low.united(far);
    EXPECT_EQ(both.x, kMin);
    EXPECT_EQ(both.w, kMax);
    EXPECT_FALSE(both.isEmpty());

    EXPECT_TRUE(far.containsPoint(kMax - 1, kMax - 1));
    EXPECT_FALSE(far.containsPoint(kMax - 11, kMax - 1));
    EXPECT_TRUE(low.containsPoint(kMin, -2));
    EXPECT_FALSE(low.containsPoint(kMax, 0));
    EXPECT_TRUE(far.contains(Rect(kMax - 5, kMax - 5, 100, 100)));
}
