#include "RectPrinting.h"
#include "xui/RectList.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace quillory;

namespace {

std::vector<Rect> entries(const RectList& list)
{
    return std::vector<Rect>(list.begin(), list.end());
}

RectList listOf(std::initializer_list<Rect> rects)
{
    RectList list;
    for (const Rect& r : rects)
        list.add(r);
    return list;
}

int64_t area(const Rect& r) { return int64_t(r.w) * r.h; }

}

TEST(RectList, AddMergesAndCarves)
{
    struct Case {
        const char* what;
        std::vector<Rect> added;
        std::vector<Rect> expected;
    } cases[] = {
        { "same columns touching", { { 0, 0, 100, 50 }, { 0, 50, 100, 50 } }, { { 0, 0, 100, 100 } } },
        { "same columns overlapping", { { 0, 0, 100, 50 }, { 0, 20, 100, 50 } }, { { 0, 0, 100, 70 } } },
        { "same rows touching", { { 0, 0, 50, 30 }, { 50, 0, 20, 30 } }, { { 0, 0, 70, 30 } } },
        { "same columns with a gap stay apart", { { 0, 0, 100, 50 }, { 0, 51, 100, 10 } },
            { { 0, 0, 100, 50 }, { 0, 51, 100, 10 } } },
        { "overlap carved into three pieces", { { 0, 0, 100, 100 }, { 50, 50, 100, 100 } },
            { { 0, 0, 50, 100 }, { 50, 0, 50, 50 }, { 50, 50, 100, 100 } } },
        { "contained adds nothing", { { 0, 0, 100, 100 }, { 10, 10, 5, 5 } }, { { 0, 0, 100, 100 } } },
        { "containing replaces", { { 10, 10, 5, 5 }, { 0, 0, 100, 100 } }, { { 0, 0, 100, 100 } } },
        { "empty ignored", { { 0, 0, 0, 10 }, { 5, 5, 10, -1 } }, {} },
        { "merge cascades", { { 0, 0, 10, 10 }, { 20, 0, 10, 10 }, { 10, 0, 10, 10 } }, { { 0, 0, 30, 10 } } },
    };
    for (const Case& c : cases) {
        RectList list;
        for (const Rect& r : c.added)
            list.add(r);
        EXPECT_EQ(entries(list), c.expected) << c.what;
    }
}

TEST(RectList, CarvingKeepsCoverageWithoutOverlaps)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pos(-50, 850);
    std::uniform_int_distribution<int> size(1, 200);
    for (int round = 0; round < 50; ++round) {
        RectList list;
        std::vector<Rect> added;
        for (int i = 0; i < 40; ++i) {
            Rect r { pos(random) % 200, pos(random) % 200, size(random), size(random) };
            added.push_back(r);
            list.add(r);
        }
        // No two entries overlap.
        for (size_t i = 0; i < list.count(); ++i)
            for (size_t j = i + 1; j < list.count(); ++j)
                ASSERT_FALSE(list.at(i).intersects(list.at(j))) << "round " << round;
        // Every pixel of the added rectangles is covered exactly once, and nothing else is.
        std::vector<int> cover(600 * 600, 0);
        std::vector<int> wanted(600 * 600, 0);
        auto mark = [](std::vector<int>& grid, const Rect& r, bool count) {
            for (int y = r.y; y < r.bottom(); ++y)
                for (int x = r.x; x < r.right(); ++x) {
                    int& cell = grid[size_t(y + 200) * 600 + size_t(x + 200)];
                    cell = count ? cell + 1 : 1;
                }
        };
        for (const Rect& r : added)
            mark(wanted, r, false);
        int64_t listArea = 0;
        for (const Rect& r : list) {
            mark(cover, r, true);
            listArea += area(r);
        }
        ASSERT_EQ(cover, wanted) << "round " << round;
        int64_t wantedArea = 0;
        for (int v : wanted)
            wantedArea += v;
        EXPECT_EQ(listArea, wantedArea);
    }
}

TEST(RectList, CarvedPiecesLieInsideTheOriginal)
{
    // One entry E and one overlapping rectangle N: either they merged into one rectangle
    // holding both, or N comes last and every piece before it lies inside E, outside N.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> pos(0, 60);
    std::uniform_int_distribution<int> size(1, 60);
    for (int round = 0; round < 2000; ++round) {
        Rect e { pos(random), pos(random), size(random), size(random) };
        Rect n { pos(random), pos(random), size(random), size(random) };
        RectList list(e);
        list.add(n);
        int64_t total = 0;
        for (const Rect& r : list)
            total += area(r);
        EXPECT_EQ(total, area(e) + area(n) - area(e.intersection(n))) << "round " << round;
        if (list.count() == 1 && list.at(0) != n) {
            EXPECT_TRUE(list.at(0).contains(e) && list.at(0).contains(n)) << "round " << round;
            continue;
        }
        ASSERT_EQ(list.at(list.count() - 1), n) << "round " << round;
        for (size_t i = 0; i + 1 < list.count(); ++i) {
            EXPECT_TRUE(e.contains(list.at(i))) << "round " << round;
            EXPECT_FALSE(n.intersects(list.at(i))) << "round " << round;
        }
    }
}

TEST(RectList, GrowsByDoubling)
{
    RectList list;
    EXPECT_EQ(list.capacity(), 0u);
    list.add({ 0, 0, 1, 1 });
    EXPECT_EQ(list.capacity(), 2u);
    list.add({ 10, 10, 1, 1 });
    list.add({ 20, 20, 1, 1 });
    EXPECT_EQ(list.capacity(), 4u);
}

TEST(RectList, ClipToCanvas)
{
    RectList list = listOf({ { -10, -20, 30, 40 }, { 790, 590, 50, 50 }, { 900, 0, 10, 10 }, { -30, 0, 10, 10 },
        { 100, 100, 10, 10 } });
    list.clipToCanvas();
    EXPECT_EQ(entries(list), (std::vector<Rect> { { 0, 0, 20, 20 }, { 790, 590, 10, 10 }, { 100, 100, 10, 10 } }));
}

TEST(RectList, IntersectWith)
{
    RectList list = listOf({ { 0, 0, 10, 10 }, { 20, 0, 10, 10 }, { 50, 50, 5, 5 } });
    RectList byRect = list;
    byRect.intersectWith(Rect { 5, 5, 20, 20 });
    EXPECT_EQ(entries(byRect), (std::vector<Rect> { { 5, 5, 5, 5 }, { 20, 5, 5, 5 } }));

    RectList byList = list;
    byList.intersectWith(listOf({ { 0, 0, 3, 3 }, { 8, 8, 20, 2 } }));
    EXPECT_EQ(entries(byList), (std::vector<Rect> { { 0, 0, 3, 3 }, { 8, 8, 2, 2 }, { 20, 8, 8, 2 } }));

    byList.offset(1, -1);
    EXPECT_EQ(byList.at(0), (Rect { 1, -1, 3, 3 }));
}
