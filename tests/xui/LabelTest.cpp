/*
 * Tests the text widget's fade, its alignment and its drawing. Fades are started with fadeTo and
 * moved on by update, and fadeFinished may turn true later than the alpha reaches its target.
 * Alignments choose an anchor point inside the rectangle, and drawing places the caption around
 * that anchor.
 */
#include "WidgetFixtures.h"
#include "xui/Label.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

TEST(Label, FadeStepsLinearlyAndFinishesAfterTheDuration)
{
    Label label;
    label.fadeTo(0.0f, 0.5f);
    EXPECT_FALSE(label.fadeFinished());
    // The alpha moves by 0.125 / (0.5 - 0.125) = 1/3 per update and so reaches 0 on the third. The
    // fade still counts as running until the fourth update has used up the full 0.5 seconds.
    const float expected[] = { 2.0f / 3.0f, 1.0f / 3.0f, 0.0f };
    for (float alpha : expected) {
        label.update(0.125f);
        EXPECT_NEAR(label.alpha(), alpha, 1e-6f);
        EXPECT_FALSE(label.fadeFinished());
    }
    label.update(0.125f);
    EXPECT_TRUE(label.fadeFinished());
    EXPECT_EQ(label.alpha(), 0.0f);
}

TEST(Label, FadeToTheCurrentAlphaDoesNothingAndAlphaIsClamped)
{
    Label label;
    // A new label is already at alpha 1, so there is nothing to fade and it counts as finished at
    // once.
    label.fadeTo(1.0f, 0.5f);
    EXPECT_TRUE(label.fadeFinished());
    label.setAlpha(3.0f);
    EXPECT_EQ(label.alpha(), 1.0f);
    label.setAlpha(-1.0f);
    EXPECT_EQ(label.alpha(), 0.0f);
    // A long frame ends the fade on its target.
    label.fadeTo(1.0f, 0.2f);
    label.update(0.1f);
    label.update(0.5f);
    EXPECT_TRUE(label.fadeFinished());
    EXPECT_EQ(label.alpha(), 1.0f);
}

TEST(Label, AnchorsFollowTheAlignments)
{
    // Alignments 0, 1 and 2 pick the near edge, the middle and the far edge. The far edge is the
    // last pixel inside, 99 for a width of 100, and the middle is 99 / 2 = 49. The painter numbers
    // its vertical alignments differently: 0, 1 and 2 become 3, 2 and 0.
    struct Case {
        int horizontal;
        int vertical;
        int x;
        int y;
        int painterVertical;
    } cases[] = {
        { 0, 0, 0, 0, 3 }, { 1, 1, 49, 9, 2 }, { 2, 2, 99, 19, 0 }, { 1, 0, 49, 0, 3 }, { 0, 2, 0, 19, 0 },
    };
    for (const Case& c : cases) {
        Label label;
        label.setRect(0, 0, 100, 20, Notify::Yes);
        label.setHorizontalAlignment(c.horizontal);
        label.setVerticalAlignment(c.vertical);
        Label::Anchor anchor = label.anchor();
        EXPECT_EQ(anchor.x, c.x) << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(anchor.y, c.y) << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(anchor.painterVerticalAlignment, c.painterVertical) << c.horizontal << "/" << c.vertical;
    }
}

TEST(Label, CentredTextIsDrawnAroundTheAnchor)
{
    EvenFont even(9, 10);
    Label label;
    label.setFont(&even.font);
    label.setRect(0, 0, 100, 20, Notify::Yes);
    label.setHorizontalAlignment(1);
    label.setVerticalAlignment(1);
    label.setCaption("!!");
    Canvas canvas(100, 20);
    label.render(canvas.painter);
    // Two 9-pixel glyphs, 18 wide, centred on x 49: columns 40 to 57; centred on y 9: rows 4 to 13.
    EXPECT_EQ(canvas.target.channelAt(39, 9, 3), 0);
    EXPECT_EQ(canvas.target.channelAt(40, 9, 3), 255);
    EXPECT_EQ(canvas.target.channelAt(57, 9, 3), 255);
    EXPECT_EQ(canvas.target.channelAt(58, 9, 3), 0);
    EXPECT_EQ(canvas.target.channelAt(45, 3, 3), 0);
    EXPECT_EQ(canvas.target.channelAt(45, 4, 3), 255);
    EXPECT_EQ(canvas.target.channelAt(45, 13, 3), 255);
    EXPECT_EQ(canvas.target.channelAt(45, 14, 3), 0);
}
