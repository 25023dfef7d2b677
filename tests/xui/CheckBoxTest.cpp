/*
 * Checks that a left press toggles the box and that the picture of the current state is drawn at
 * its own offset.
 */
#include "WidgetFixtures.h"
#include "xui/CheckBox.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

TEST(CheckBox, OnlyALeftPressInsideTheHitAreaToggles)
{
    CheckBox box;
    box.setRect(10, 10, 20, 20, Notify::Yes);
    // The hit area is measured from the box's own corner, while events use outer coordinates: 29
    // is the last point inside and 30 is outside.
    EXPECT_EQ(box.hitArea(), Rect(0, 0, 20, 20));
    struct Case {
        InputEvent event;
        bool consumed;
        int state;
    } cases[] = {
        { press(15, 15), true, 1 },
        { press(15, 15), true, 0 },
        { press(29, 29), true, 1 },
        { press(30, 15), false, 1 },
        { press(9, 15), false, 1 },
        { press(15, 15, 3), false, 1 },
        { release(15, 15), false, 1 },
        { motion(15, 15, 1), false, 1 },
    };
    // One box runs through the cases in order, so each expected state builds on the one before.
    for (const Case& c : cases) {
        EXPECT_EQ(box.handleEvent(c.event), c.consumed);
        EXPECT_EQ(box.state(), c.state);
    }
}

TEST(CheckBox, DrawsTheStateTextureAtItsOffset)
{
    auto off = solidSurface(4, 4, 255, 0, 0);
    auto on = solidSurface(4, 4, 0, 255, 0);
    CheckBox box;
    box.setRect(0, 0, 4, 4, Notify::Yes);
    box.setTexture(CheckBox::Off, off.get());
    box.setTexture(CheckBox::On, on.get());
    box.setOffset(CheckBox::On, 4, 0);
    box.setOffset(2, 50, 50);
    Canvas canvas(10, 4);
    box.render(canvas.painter);
    EXPECT_EQ(canvas.pixel(1, 1), 0xFF0000FFu);
    box.setState(CheckBox::On);
    box.render(canvas.painter);
    // The offset puts this texture at x 4 to 7, clear of the Off texture at 0 to 3.
    EXPECT_EQ(canvas.pixel(5, 1), 0xFF00FF00u);
    box.setState(5);
    EXPECT_EQ(box.state(), CheckBox::On);
}
