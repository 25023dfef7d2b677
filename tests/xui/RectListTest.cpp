/*
 * Exercises the rectangle list that holds areas to redraw: adding, merging, carving, clipping,
 * intersecting and growing. Fixed tables pin down the exact entries and their order. Seeded random
 * rounds paint the entries on a pixel grid, or compare them with a slow second implementation that
 * is fed the same rectangles in step. Both random methods rest on one rule: after an add, the
 * entries cover the union of what was added and no two of them overlap. The seeds are constants,
 * so a failing round comes back on the next run with the same standard library.
 */
#include "RectPrinting.h"
#include "xui/RectList.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace quillory;

namespace {

// Copies the entries in list order, so one vector comparison checks contents and order together,
// and a failure prints both sides.
std::vector<Rect> entries(const RectList& list)
{
    return std::vector<Rect>(list.begin(), list.end());
}

// Goes through add, so rectangles that touch or overlap would be merged or carved here. A test
// that wants its entries unchanged must pass rectangles that stand apart.
RectList listOf(std::initializer_list<Rect> rects)
{
    RectList list;
    for (const Rect& r : rects)
        list.add(r);
    return list;
}

// One side is widened before the multiplication, so the product is computed in 64 bits.
int64_t area(const Rect& r) { return int64_t(r.w) * r.h; }

}

// The expected lists fix the order too. In the carving case the first rectangle splits into
// columns 0-49 and 50-99 and rows 0-49 and 50-99. The quarter inside the second rectangle is
// dropped, the two left quarters join into 0,0 50x100, the upper right one stays 50,0 50x50, and
// the new rectangle comes last. In the cascade, the third rectangle joins the first to make 0,0
// 20x10, and that result then joins the second.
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
            // The remainder keeps the sign, so positions run from -50 to 199. With sizes up to
            // 200, right and bottom edges stay at 399 or below.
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
        // With count set, a cell goes up by one for every rectangle over it; otherwise it is just
        // set to 1. An overlap between list entries therefore leaves a 2 in one grid where the
        // other has 1, and the comparison fails.
        auto mark = [](std::vector<int>& grid, const Rect& r, bool count) {
            for (int y = r.y; y < r.bottom(); ++y)
                for (int x = r.x; x < r.right(); ++x) {
                    // The shift by 200 makes negative positions valid indexes: -50 becomes 150,
                    // and the last possible pixel, 398, becomes 598, inside the 600 cells. Wider
                    // ranges above need a larger grid or shift.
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
        // The area of a union: both areas less the part they share, which would otherwise count
        // twice. It must hold whether the pair merged, was carved or stayed apart.
        EXPECT_EQ(total, area(e) + area(n) - area(e.intersection(n))) << "round " << round;
        // A single entry different from N is either a merged rectangle or E with N already inside
        // it. If N swallowed E, the single entry equals N and the checks below apply, with no
        // pieces to visit.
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
    // The three rectangles lie apart, so none merge and the count really reaches 3. Storage starts
    // at none, the first add makes room for 2, and the third doubles that to 4.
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
    // The canvas is 800 by 600. The first rectangle ends at 20,20 and keeps only its part from
    // 0,0; the second keeps 10 by 10 at the far corner. The next two lie wholly off the right and
    // left sides and are dropped. The survivors keep their order.
    RectList list = listOf({ { -10, -20, 30, 40 }, { 790, 590, 50, 50 }, { 900, 0, 10, 10 }, { -30, 0, 10, 10 },
        { 100, 100, 10, 10 } });
    list.clipToCanvas();
    EXPECT_EQ(entries(list), (std::vector<Rect> { { 0, 0, 20, 20 }, { 790, 590, 10, 10 }, { 100, 100, 10, 10 } }));
}

TEST(RectList, IntersectWith)
{
    RectList list = listOf({ { 0, 0, 10, 10 }, { 20, 0, 10, 10 }, { 50, 50, 5, 5 } });
    RectList byRect = list;
    // The clip spans 5 to 24 on both axes, so the second entry keeps columns 20-24 and the third
    // one disappears.
    byRect.intersectWith(Rect { 5, 5, 20, 20 });
    EXPECT_EQ(entries(byRect), (std::vector<Rect> { { 5, 5, 5, 5 }, { 20, 5, 5, 5 } }));

    RectList byList = list;
    // An entry can yield several parts: the first meets both rectangles and gives two, the second
    // meets only the wide strip, which ends at column 27, and gives 20,8 8x2. Parts come out
    // grouped by entry.
    byList.intersectWith(listOf({ { 0, 0, 3, 3 }, { 8, 8, 20, 2 } }));
    EXPECT_EQ(entries(byList), (std::vector<Rect> { { 0, 0, 3, 3 }, { 8, 8, 2, 2 }, { 20, 8, 8, 2 } }));

    // Moving does not clip: the entry ends up at row -1 and keeps its full size.
    byList.offset(1, -1);
    EXPECT_EQ(byList.at(0), (Rect { 1, -1, 3, 3 }));
}

namespace {

// The merge-and-carve rules written out literally, step by step, on a plain array: the
// oracle for the list's faster loops.
class LiteralRects {
public:
    // Carving comes before the push, so N is stored whole and last. When merge returns true there
    // is nothing left to store: N was empty, already covered, or added again as part of a larger
    // rectangle.
    void add(const Rect& n)
    {
        if (merge(n))
            return;
        carve(n);
        rects.push_back(n);
    }

    std::vector<Rect> rects;

private:
    // Asks whether either end of the new span falls within the existing one widened by one cell on
    // both sides. For an existing 0-49, a start at 50 touches and a start at 51 does not. A span
    // reaching further out on both sides has neither end inside and gives false: 0-99 against
    // 10-14. With equal columns or rows such a rectangle contains the entry, and carve then
    // removes it.
    static bool touches(int32_t start, int32_t length, int32_t existingStart, int32_t existingLength)
    {
        int32_t first = start;
        int32_t last = start + length - 1;
        return (first >= existingStart - 1 && first <= existingStart + existingLength)
            || (last >= existingStart - 1 && last <= existingStart + existingLength);
    }

    bool merge(const Rect& n)
    {
        if (n.isEmpty())
            return true;
        for (size_t i = 0; i < rects.size(); ++i) {
            // A copy, because the erase below would leave a reference pointing at another entry or
            // past the end.
            Rect e = rects[i];
            if (!e.isEmpty() && n.x >= e.x && n.x + n.w <= e.x + e.w && n.y >= e.y && n.y + n.h <= e.y + e.h)
                return true;
            if (e.x == n.x && e.w == n.w) {
                if (touches(n.y, n.h, e.y, e.h)) {
                    int32_t top = std::min(e.y, n.y);
                    int32_t bottom = std::max(e.y + e.h, n.y + n.h);
                    // The old entry has to go before the grown rectangle is added. Left in place,
                    // it would touch the grown one again and the recursion would not end. With it
                    // gone, each merge shortens the list by one.
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
                    add({ n.x, top, n.w, bottom - top });
                    return true;
                }
            } else if (e.y == n.y && e.h == n.h) {
                if (touches(n.x, n.w, e.x, e.w)) {
                    int32_t left = std::min(e.x, n.x);
                    int32_t right = std::max(e.x + e.w, n.x + n.w);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
                    add({ left, n.y, right - left, n.h });
                    return true;
                }
            }
        }
        return false;
    }

    // Splits a span at the edges of an overlapping cut and returns inclusive first and last cells
    // in pairs. A span 0-99 cut by 20-49 gives 0,19, 20,49 and 50,99; cut from 50 onwards past its
    // end, it gives 0,49 and 50,99. An edge that coincides with the span's own end adds no pair,
    // so no piece is empty.
    static std::vector<int32_t> bounds(int32_t start, int32_t length, int32_t cutStart, int32_t cutLength)
    {
        std::vector<int32_t> b { start };
        if (start < cutStart && cutStart < start + length) {
            b.push_back(cutStart - 1);
            b.push_back(cutStart);
        }
        if (cutStart + cutLength - 1 >= start && cutStart + cutLength < start + length) {
            b.push_back(cutStart + cutLength - 1);
            b.push_back(cutStart + cutLength);
        }
        b.push_back(start + length - 1);
        return b;
    }

    void carve(const Rect& n)
    {
        // Works on a copy and stores it back before any piece is added, because add changes the
        // member itself. Untouched entries keep their order, and the pieces follow them, free to
        // merge with what is there.
        std::vector<Rect> copy = rects;
        std::vector<Rect> pieces;
        for (size_t i = 0; i < copy.size();) {
            Rect e = copy[i];
            if (!e.intersects(n)) {
                ++i;
                continue;
            }
            // The index stays put here, as the erase moves the next entry into this position.
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(i));
            std::vector<int32_t> columns = bounds(e.x, e.w, n.x, n.w);
            std::vector<int32_t> rows = bounds(e.y, e.h, n.y, n.h);
            // Columns outside, rows inside: pieces are produced from top to bottom, column by
            // column. Swapping the loops would change the order of the entries and what merges
            // with what.
            for (size_t c = 0; c + 1 < columns.size(); c += 2)
                for (size_t r = 0; r + 1 < rows.size(); r += 2) {
                    Rect piece { columns[c], rows[r], columns[c + 1] - columns[c] + 1, rows[r + 1] - rows[r] + 1 };
                    // The cuts follow N's edges, so a piece lies either wholly inside N or wholly
                    // outside it.
                    if (!n.contains(piece))
                        pieces.push_back(piece);
                }
        }
        rects = copy;
        for (const Rect& piece : pieces)
            add(piece);
    }
};

}

// Frames of moving cards: each card invalidates the area it leaves and the one it lands in,
// a step or two away, with now and then a larger area across them. The list holds the same
// entries in the same order as the rules give after every add.
TEST(RectList, MovingCardAreasGiveTheEntriesOfTheRules)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> place(-40, 800);
    std::uniform_int_distribution<int> step(-12, 12);
    std::uniform_int_distribution<int> cardSize(30, 90);
    std::uniform_int_distribution<int> chance(0, 19);
    for (int frame = 0; frame < 200; ++frame) {
        RectList list;
        LiteralRects literal;
        const int cards = 1 + frame % 80;
        for (int card = 0; card < cards; ++card) {
            Rect from { place(random), place(random) % 600, cardSize(random), cardSize(random) };
            Rect to = from.translated(step(random), step(random));
            // About one move in twenty lands directly below the old place with the same columns,
            // the arrangement that lets two rectangles merge.
            if (chance(random) == 0)
                to = { from.x, from.y + from.h, from.w, cardSize(random) };
            for (const Rect& r : { from, to }) {
                list.add(r);
                literal.add(r);
                ASSERT_EQ(entries(list), literal.rects) << "frame " << frame << " card " << card;
            }
            if (chance(random) == 0) {
                // A band across the full canvas width can cut through many entries in a single
                // add.
                Rect wide { 0, place(random) % 600, 800, cardSize(random) };
                list.add(wide);
                literal.add(wide);
                ASSERT_EQ(entries(list), literal.rects) << "frame " << frame << " wide area";
            }
        }
        // The parts of the areas within a card's rectangle, added without carving, are the
        // parts the rules give.
        for (int probe = 0; probe < 20; ++probe) {
            Rect card { place(random), place(random) % 600, cardSize(random) * 2, cardSize(random) * 2 };
            RectList apart;
            LiteralRects parts;
            for (const Rect& r : list) {
                // List entries do not overlap, so their parts within one card cannot either, and
                // carving is unnecessary. Merging still matters, since clipping can give
                // neighbours equal rows or columns. The literal side takes parts of entries
                // outside the card as well, because its merge discards empty rectangles.
                if (r.intersects(card))
                    apart.addDisjoint(r.intersection(card));
                parts.add(r.intersection(card));
            }
            ASSERT_EQ(entries(apart), parts.rects) << "frame " << frame << " probe " << probe;
        }
    }
}
