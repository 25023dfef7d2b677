/*
 * Checks how a document collects the areas to be redrawn. Rectangles go in singly or as a list,
 * are clipped to the 800 by 600 canvas, and are read back in the order they were added.
 */
#include "RectPrinting.h"
#include "xui/Document.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillory;

namespace {

// Copies the list into a vector so that one comparison covers count, order and contents.
std::vector<Rect> areasOf(const Document& document)
{
    const RectList& list = document.invalidAreaList();
    return std::vector<Rect>(list.begin(), list.end());
}

}

TEST(Document, InvalidAreasStayInsideTheCanvas)
{
    struct Case {
        Rect added;
        std::vector<Rect> expected;
    } cases[] = {
        { { -10, -10, 20, 20 }, { { 0, 0, 10, 10 } } },
        { { 800, 0, 10, 10 }, {} },
        { { 790, 595, 20, 20 }, { { 790, 595, 10, 5 } } },
        { { 0, 0, 0, 0 }, {} },
    };
    // A new document per row keeps areas from adding up. The third row loses what passes the
    // edges: 800 - 790 = 10 wide, 600 - 595 = 5 high.
    for (const Case& c : cases) {
        Document document;
        document.addInvalidRect(c.added);
        EXPECT_EQ(areasOf(document), c.expected) << c.added.x << "," << c.added.y;
    }
}

TEST(Document, InvalidateAllAbsorbsLaterAreas)
{
    Document document;
    document.addInvalidRect({ 5, 5, 10, 10 });
    document.invalidateAll();
    document.addInvalidRect({ 100, 100, 50, 50 });
    EXPECT_EQ(areasOf(document), (std::vector<Rect> { { 0, 0, 800, 600 } }));
    document.validate();
    EXPECT_FALSE(document.hasInvalidAreas());
}

TEST(Document, AddInvalidListAndWithin)
{
    Document document;
    RectList list;
    list.add({ -5, 0, 10, 10 });
    list.add({ 900, 0, 10, 10 });
    list.add({ 20, 0, 10, 10 });
    document.addInvalidList(list);
    EXPECT_EQ(areasOf(document), (std::vector<Rect> { { 0, 0, 5, 10 }, { 20, 0, 10, 10 } }));
    // The query spans x 3 to 23 and y 0 to 5, so the stored areas are cut to widths 5 - 3 = 2 and
    // 23 - 20 = 3.
    RectList within = document.invalidAreasWithin({ 3, 0, 20, 5 });
    EXPECT_EQ(std::vector<Rect>(within.begin(), within.end()),
        (std::vector<Rect> { { 3, 0, 2, 5 }, { 20, 0, 3, 5 } }));
}
