/*
 * Drives buttons through input, drawing and updates, and checks the state, the picture and the
 * number of clicks that result. Input alone changes the state and leaves a click pending; drawing
 * the button acknowledges that click, and the next update runs onClick(). Tests that expect a
 * player's click to act must therefore render before they update, while clickNow() acts at once.
 * The states appear as numbers: 0 normal, 1 hover, 2 pressed, 3 pressed with the pointer outside,
 * 4 disabled.
 */
#include "WidgetFixtures.h"
#include "xui/Button.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/EventTraversal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

// Keeps a count instead of a flag, so that a click that runs twice shows up as 2.
class CountingButton : public Button {
public:
    void onClick() override { ++clicks; }
    int clicks { 0 };
};

}

TEST(Button, PressLeaveAndReleaseCases)
{
    // The button covers 10,10 to 59,29; (20, 20) is inside, (100, 100) outside.
    struct Step {
        InputEvent event;
        // What handleEvent() returns: true keeps the event, false lets it travel on to other
        // widgets.
        bool consumed;
        int state;
    };
    struct Case {
        const char* name;
        // Set directly, so a case can begin in the middle of a gesture, such as in state 3,
        // without playing the events that lead there.
        int startState;
        std::vector<Step> steps;
        int clicks;
    } cases[] = {
        { "press and release inside", 0,
            { { motion(20, 20), true, 1 }, { press(20, 20), true, 2 }, { release(20, 20), true, 1 } }, 1 },
        { "leave while pressed and release outside", 0,
            { { motion(20, 20), true, 1 }, { press(20, 20), true, 2 }, { motion(100, 100, 1), true, 3 },
                { release(100, 100), true, 0 } },
            0 },
        { "leave and come back before releasing", 0,
            { { motion(20, 20), true, 1 }, { press(20, 20), true, 2 }, { motion(100, 100, 1), true, 3 },
                { motion(21, 21, 1), true, 2 }, { release(21, 21), true, 1 } },
            1 },
        // The pointer's arrival may have gone unseen (lost during a fade): the press still counts.
        { "press and release without a motion first", 0, { { press(20, 20), true, 2 }, { release(20, 20), true, 1 } },
            1 },
        { "press outside an idle button", 0, { { press(100, 100), false, 0 } }, 0 },
        { "right button does not press", 1, { { press(20, 20, 3), false, 1 } }, 0 },
        // Leaving lets the motion go on to whatever the pointer moved onto.
        { "hover then leave", 0, { { motion(20, 20), true, 1 }, { motion(100, 100), false, 0 } }, 0 },
        { "motion inside while hovering", 1, { { motion(22, 22), false, 1 } }, 0 },
        { "release outside an idle button", 0, { { release(100, 100), false, 0 } }, 0 },
        { "release inside an idle button", 0, { { release(20, 20), true, 1 } }, 0 },
        { "release outside while pressed outside", 3, { { release(100, 100), true, 0 } }, 0 },
        // A hover left over from a lost move: the release elsewhere belongs to what is there.
        { "release outside a hovered button", 1, { { release(100, 100), false, 0 } }, 0 },
        { "disabled ignores motion", 4, { { motion(20, 20), false, 4 } }, 0 },
        { "disabled ignores press and release", 4, { { press(20, 20), false, 4 }, { release(20, 20), false, 4 } }, 0 },
    };
    for (const Case& c : cases) {
        CountingButton button;
        button.setRect(10, 10, 50, 20, Notify::Yes);
        button.setState(c.startState);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(button.handleEvent(c.steps[i].event), c.steps[i].consumed) << c.name << " step " << i;
            EXPECT_EQ(button.state(), c.steps[i].state) << c.name << " step " << i;
        }
        // Holds even for the cases that end in a full click: after press and release inside, the
        // count is still 0 here and becomes 1 only in the frames below.
        EXPECT_EQ(button.clicks, 0) << c.name << ": no action inside input handling";
        Canvas canvas(100, 100);
        // One update comes before the drawing and two after it. The total must still match, so a
        // click may run neither early as an extra nor again in the last update.
        button.update(0.033f);
        button.render(canvas.painter);
        button.update(0.033f);
        button.update(0.033f);
        EXPECT_EQ(button.clicks, c.clicks) << c.name;
    }
}

// Follows one click through its stages: pending after the release, acknowledged by the drawing,
// run and cleared by the update after that.
TEST(Button, ClickRunsOnlyAfterTheReleasedButtonWasDrawn)
{
    CountingButton button;
    button.setRect(0, 0, 40, 20, Notify::Yes);
    button.handleEvent(motion(5, 5));
    button.handleEvent(press(5, 5));
    button.handleEvent(release(5, 5));
    EXPECT_TRUE(button.clickPending());

    // Updates before the drawing do nothing.
    button.update(0.033f);
    // A second update shows that passing time does not release the click; it waits for a drawing
    // however many updates go by.
    button.update(0.033f);
    EXPECT_EQ(button.clicks, 0);

    Canvas canvas(40, 20);
    button.render(canvas.painter);
    // Drawing only marks the click as seen. The action is left to update(), so onClick() does not
    // run in the middle of painting.
    EXPECT_TRUE(button.clickAcknowledged());
    EXPECT_EQ(button.clicks, 0);
    button.update(0.033f);
    EXPECT_EQ(button.clicks, 1);
    EXPECT_FALSE(button.clickPending());

    // Further drawings and updates do not repeat it.
    button.render(canvas.painter);
    button.update(0.033f);
    EXPECT_EQ(button.clicks, 1);
}

// clickNow() has to take the place of a player's click that is still waiting. If that click stayed
// pending, the action would run twice, once now and once after the next drawing.
TEST(Button, AClickNowAnswersThePlayersClickThatHasNotActedYet)
{
    // How far the player's click had gone when the program clicks the button itself.
    struct Case {
        const char* name;
        bool released;
        bool drawn;
    } cases[] = {
        { "no click of the player's", false, false },
        { "released, not drawn yet", true, false },
        { "released and drawn", true, true },
    };
    for (const Case& c : cases) {
        CountingButton button;
        button.setRect(0, 0, 40, 20, Notify::Yes);
        Canvas canvas(40, 20);
        if (c.released) {
            button.handleEvent(motion(5, 5));
            button.handleEvent(press(5, 5));
            button.handleEvent(release(5, 5));
        }
        // Drawn but not updated: the click is acknowledged and would run at the very next update,
        // the last moment at which clickNow() can still replace it.
        if (c.drawn)
            button.render(canvas.painter);

        button.clickNow();
        EXPECT_EQ(button.clicks, 1) << c.name;
        // The answer is the same in all three cases, including the two where a click was waiting
        // just before.
        EXPECT_EQ(button.stillFor(), Button::StillForever) << c.name;
        // One drawing and one update are enough to run a leftover click, so three rounds would
        // raise the count to 2 if one had survived.
        for (int frame = 0; frame < 3; ++frame) {
            button.render(canvas.painter);
            button.update(0.033f);
        }
        EXPECT_EQ(button.clicks, 1) << c.name;
    }
}

TEST(Button, DisabledStateDimsTheCaptionAndOutOfRangeIsIgnored)
{
    Button button;
    button.setState(4);
    EXPECT_FLOAT_EQ(button.captionAlpha(), 0.6f);
    button.setState(0);
    EXPECT_FLOAT_EQ(button.captionAlpha(), 1.0f);
    // Neither 7 nor -1 is a state, and the 0 set above still stands after both calls.
    button.setState(7);
    button.setState(-1);
    EXPECT_EQ(button.state(), 0);
    auto picture = solidSurface(4, 4);
    // Indexes 5 and -1 lie just outside the states 0 to 4. The loop below checks that the picture
    // has not landed in a valid slot instead, and reading index 9 gives null.
    button.setTexture(5, picture.get());
    button.setTexture(-1, picture.get());
    for (int state = 0; state < Button::StateCount; ++state)
        EXPECT_EQ(button.texture(state), nullptr);
    EXPECT_EQ(button.texture(9), nullptr);
    EXPECT_FALSE(button.updateCursor(nullptr));
}

TEST(Button, DrawsTheTextureOfItsState)
{
    auto normal = solidSurface(8, 8, 255, 0, 0);
    auto hover = solidSurface(8, 8, 0, 0, 255);
    Button button;
    button.setRect(2, 2, 8, 8, Notify::Yes);
    button.setTexture(0, normal.get());
    button.setTexture(1, hover.get());
    Canvas canvas(16, 16);
    button.render(canvas.painter);
    // Pixels read as alpha, blue, green, red from the highest byte down, so opaque red is FF0000FF
    // and opaque blue is FFFF0000. The button covers 2 to 9 both ways, which leaves (1, 1)
    // untouched at 0.
    EXPECT_EQ(canvas.pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(canvas.pixel(1, 1), 0u);
    button.setState(1);
    button.render(canvas.painter);
    EXPECT_EQ(canvas.pixel(5, 5), 0xFFFF0000u);
    // A state without a texture draws nothing over what is there.
    button.setState(2);
    // The canvas is not cleared between drawings, so the blue of the hover picture is still there
    // to be read.
    button.render(canvas.painter);
    EXPECT_EQ(canvas.pixel(5, 5), 0xFFFF0000u);
}

TEST(Button, OneMoveFromOneButtonOntoAnotherHoversTheOneItLandsOn)
{
    // Two buttons side by side; the later one is asked first, as it is drawn on top. A move
    // straight from it onto the earlier one must not end with the first keeping the motion.
    Document document;
    auto* panel = new Container;
    // The positions below rely on the panel keeping the rectangle set next. Child positions count
    // from its corner: left covers x 100 to 189 on the canvas and right covers 210 to 299.
    panel->setAutoBounds(false, false, false, false);
    panel->setRect(100, 100, 200, 40, Notify::Yes);
    auto* left = new CountingButton;
    left->setRect(0, 0, 90, 40, Notify::Yes);
    auto* right = new CountingButton;
    right->setRect(110, 0, 90, 40, Notify::Yes);
    document.add(panel);
    panel->add(left);
    panel->add(right);

    EventTraversal(motion(250, 120)).run(&document);
    ASSERT_EQ(right->state(), static_cast<int>(ButtonState::Hover));
    // The move leaves right and lands on left. Right goes back to normal without consuming the
    // motion, so the same traversal still reaches left.
    EventTraversal(motion(140, 120)).run(&document);
    EXPECT_EQ(right->state(), static_cast<int>(ButtonState::Normal));
    EXPECT_EQ(left->state(), static_cast<int>(ButtonState::Hover));

    EventTraversal(press(140, 120)).run(&document);
    EventTraversal(release(140, 120)).run(&document);
    Canvas canvas(400, 200);
    // Left is drawn and updated by itself here, which is enough to run the click that the
    // traversals left pending.
    left->render(canvas.painter);
    left->update(0.033f);
    EXPECT_EQ(left->clicks, 1);
    EXPECT_EQ(right->clicks, 0);
}
