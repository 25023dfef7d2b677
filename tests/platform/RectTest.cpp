#include "platform/Rect.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quillory;

namespace {

constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
constexpr int32_t Smallest = std::numeric_limits<int32_t>::min();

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
        { { Largest, Largest, Largest, Largest }, Largest, Largest, Largest, Largest, { Largest, Largest, Largest, Largest } },
        { { Smallest, Smallest, 10, 10 }, Smallest, Smallest, Smallest + 10, Smallest + 10, { Smallest, Smallest, 10, 10 } },
        { { Largest - 5, 0, 10, Smallest }, 3, -1, Largest, Smallest, { Largest - 2, -1, 10, Smallest } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rect.right(), c.right);
        EXPECT_EQ(c.rect.bottom(), c.bottom);
        EXPECT_EQ(c.rect.translated(c.dx, c.dy), c.moved);
    }
}

TEST(Rect, OverlapsAndUnionsOfFarRectanglesStayWithinTheRange)
{
    const Rect far { Largest - 10, Largest - 10, Largest, Largest };
    const Rect low { Smallest, Smallest, Largest, Largest };
    const Rect near { Largest - 20, Largest - 20, 15, 15 };

    EXPECT_EQ(far.intersection(near), Rect(Largest - 10, Largest - 10, 5, 5));
    EXPECT_TRUE(low.intersection(far).isEmpty());

    // The union of the two ends is as large as the range allows, not negative.
    const Rect both = low.united(far);
    EXPECT_EQ(both.x, Smallest);
    EXPECT_EQ(both.w, Largest);
    EXPECT_FALSE(both.isEmpty());

    EXPECT_TRUE(far.containsPoint(Largest - 1, Largest - 1));
    EXPECT_FALSE(far.containsPoint(Largest - 11, Largest - 1));
    EXPECT_TRUE(low.containsPoint(Smallest, -2));
    EXPECT_FALSE(low.containsPoint(Largest, 0));
    EXPECT_TRUE(far.contains(Rect(Largest - 5, Largest - 5, 100, 100)));
}
