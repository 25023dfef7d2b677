#include "cards/OrientedBox.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillory;

namespace {

// A square of side 20 centred on (cx, cy), turned by `degrees`, with its bounding rectangle.
OrientedBox square(float cx, float cy, float degrees)
{
    float half = degrees == 0.0f ? 10.0f : 10.0f * std::sqrt(2.0f);
    Rect bounds { static_cast<int>(cx - half), static_cast<int>(cy - half), static_cast<int>(2 * half) + 1,
        static_cast<int>(2 * half) + 1 };
    return OrientedBox::make(bounds, cx, cy, 20.0f, 20.0f, degrees);
}

struct OverlapCase {
    const char* name;
    OrientedBox a;
    OrientedBox b;
    bool overlaps;
};

TEST(OrientedBoxTest, Overlap)
{
    const OverlapCase cases[] = {
        { "upright squares sharing an area", square(0, 0, 0), square(15, 5, 0), true },
        { "upright squares side by side", square(0, 0, 0), square(25, 0, 0), false },
        { "diamonds whose rectangles meet only at a corner", square(0, 0, 45), square(25, 25, 45), false },
        { "diamonds that touch tip to side", square(0, 0, 45), square(20, 0, 45), true },
        { "turned square over an upright one", square(0, 0, 30), square(12, 12, 0), true },
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.overlaps(c.b), c.overlaps);
        EXPECT_EQ(c.b.overlaps(c.a), c.overlaps);
    }
}

TEST(OrientedBoxTest, RectanglesThatOnlyTouchNeverOverlap)
{
    OrientedBox a = OrientedBox::make({ 0, 0, 20, 20 }, 10, 10, 20, 20, 0);
    OrientedBox b = OrientedBox::make({ 20, 0, 20, 20 }, 30, 10, 20, 20, 0);
    // The outlines share an edge, but the rectangles have no area in common.
    EXPECT_FALSE(a.overlaps(b));
}

TEST(OrientedBoxTest, CornersAxesAndEquality)
{
    OrientedBox box = OrientedBox::make({ 0, 0, 20, 30 }, 10, 15, 20, 30, 0);
    EXPECT_FLOAT_EQ(box.corners[0].x, 0);
    EXPECT_FLOAT_EQ(box.corners[0].y, 0);
    EXPECT_FLOAT_EQ(box.corners[2].x, 20);
    EXPECT_FLOAT_EQ(box.corners[2].y, 30);
    // The own corners project between origin k and origin k + 1.
    EXPECT_FLOAT_EQ(box.origins[0], 0);
    EXPECT_FLOAT_EQ(box.corners[1].x * box.axes[0].x + box.corners[1].y * box.axes[0].y, 1);
    EXPECT_TRUE(box == OrientedBox::make({ 0, 0, 20, 30 }, 10, 15, 20, 30, 0));
    EXPECT_FALSE(box == OrientedBox::make({ 0, 0, 20, 30 }, 10, 15, 20, 30, 1));
    // A card without a back has no extent, and no not-a-number either.
    OrientedBox empty = OrientedBox::make({ 5, 5, 0, 0 }, 5, 5, 0, 0, 10);
    EXPECT_FALSE(std::isnan(empty.axes[0].x));
}

}
