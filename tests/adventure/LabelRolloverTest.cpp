/*
 * Checks that LabelRollover changes its font on pointer motion inside its rectangle and lets
 * events pass on.
 */
#include "adventure/LabelRollover.h"
#include "platform/Font.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

// Coordinates must not be negative, since the event stores them as unsigned 16-bit values.
InputEvent motion(int x, int y)
{
    InputEvent e;
    e.kind = InputPointerMotion;
    e.x = static_cast<uint16_t>(x);
    e.y = static_cast<uint16_t>(y);
    return e;
}

}

TEST(LabelRollover, UsesTheHoverFontOnlyWhileThePointerIsInside)
{
    Font normal;
    Font hover;
    LabelRollover rollover;
    rollover.setRect(100, 200, 300, 30, Notify::No);
    rollover.setFonts(&normal, &hover);
    EXPECT_EQ(rollover.text(), "(click here to change player)");
    EXPECT_EQ(rollover.font(), &normal);
    EXPECT_EQ(rollover.label().horizontalAlignment(), 1);
    EXPECT_EQ(rollover.label().verticalAlignment(), 1);

    // The rectangle covers x from 100 to 399 and y from 200 to 229. Its right and bottom edges,
    // 400 and 230, are already outside.
    struct Case {
        int x, y;
        Font* font;
    } cases[] = {
        { 100, 200, &hover }, { 399, 229, &hover }, { 400, 210, &normal }, { 250, 230, &normal },
        { 99, 210, &normal }, { 250, 215, &hover }, { 0, 0, &normal },
    };
    for (const Case& c : cases) {
        // Motion is never consumed, so the buttons beneath still see it.
        EXPECT_FALSE(rollover.handleEvent(motion(c.x, c.y)));
        EXPECT_EQ(rollover.font(), c.font) << c.x << "," << c.y;
    }
    // The last motion, at 0, 0, left the normal font. A press inside the rectangle does not bring
    // the hover font back.
    InputEvent press = motion(250, 215);
    press.kind = InputPointerDown;
    EXPECT_FALSE(rollover.handleEvent(press));
    EXPECT_EQ(rollover.font(), &normal);
}
