#include "xui/Element.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(ElementKind, CoreRelation)
{
    struct Case {
        ElementKind own;
        ElementKind asked;
        bool expected;
    } cases[] = {
        { 8, 2, true }, { 5, 2, true }, { 11, 2, true }, { 12, 2, false }, { 13, 2, false },
        { 14, 2, false }, { 15, 2, false }, { 16, 2, false }, { 22, 2, false },
        { 5, 5, true }, { 8, 5, false }, { 14, 13, true }, { 13, 14, false },
        { 22, 16, true }, { 17, 16, true }, { 15, 16, false }, { 5, 6, false },
        { 3, 3, true }, { 3, 4, false }, { 23, 23, false }, { 0, 0, false },
    };
    for (const Case& c : cases) {
        Element e(c.own);
        EXPECT_EQ(e.isKindOf(c.asked), c.expected) << "own " << c.own << " asked " << c.asked;
    }
}

TEST(ElementFlags, SetClearAssign)
{
    Element e(13);
    EXPECT_EQ(e.flags(), 15u);
    e.clearFlags(FlagsVisible);
    EXPECT_EQ(e.flags(), 1u);
    e.setFlags(FlagRender | FlagEvents, true);
    EXPECT_TRUE(e.hasFlags(FlagRender | FlagEvents));
    EXPECT_FALSE(e.hasFlags(FlagUpdate | FlagRender));
    e.assignFlags(0);
    EXPECT_EQ(e.flags(), 0u);
}
