/*
 * Checks how the clock and score widgets turn numbers into text, when the clock asks for a redraw,
 * and how the score draws itself. The redraw test attaches a clock to a document and reads the
 * document's invalid areas after each step, while the drawing test renders to a small canvas and
 * probes the alpha of single pixels.
 */
#include "WidgetFixtures.h"
#include "xui/Clock.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/Score.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

TEST(Clock, FormatsHoursMinutesSeconds)
{
    // Fractions are cut, not rounded, and hours neither wrap nor stop at two digits: 3725.9 is 1 *
    // 3600 + 2 * 60 + 5.9, shown as 01:02:05.
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {
        { 0.0f, "00:00:00" }, { 59.99f, "00:00:59" }, { 3725.9f, "01:02:05" }, { 36000.0f, "10:00:00" },
        { 360000.0f, "100:00:00" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clock::format(c.seconds), c.text) << c.seconds;
}

TEST(Score, GroupsDigitsInThrees)
{
    struct Case {
        int score;
        const char* text;
    } cases[] = {
        { 0, "0" }, { 999, "999" }, { 1000, "1,000" }, { 1234567, "1,234,567" }, { 100000, "100,000" },
        { -1234, "-1,234" }, { -12, "-12" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Score::format(c.score), c.text) << c.score;
}

TEST(Clock, RedrawsOncePerShownSecond)
{
    Document document;
    auto* clock = new Clock;
    auto* holder = new Container;
    holder->setAutoBounds(false, false, false, false);
    holder->setRect(0, 0, 800, 600, Notify::Yes);
    document.add(holder);
    holder->add(clock);
    clock->setRect(10, 10, 80, 20, Notify::Yes);
    document.validate();
    // 0.6 seconds still shows second 0, so nothing is invalidated; the next 0.6 makes 1.2 and
    // changes the shown second.
    clock->update(0.6f);
    EXPECT_TRUE(document.invalidAreaList().isEmpty());
    clock->update(0.6f);
    EXPECT_FALSE(document.invalidAreaList().isEmpty());
    document.validate();
    // Added seconds change the text (1.2 + 5 shows 6) without recording an area.
    clock->addSeconds(5);
    EXPECT_TRUE(document.invalidAreaList().isEmpty());
    EXPECT_EQ(clock->text(), "00:00:06");
}

TEST(ValueDisplay, DrawsItsTextThroughTheMemberLabel)
{
    EvenFont even(4, 8);
    Score score;
    score.setFont(&even.font);
    score.setRect(10, 10, 100, 20, Notify::Yes);
    score.setScore(1000);
    Canvas canvas(200, 40);
    score.render(canvas.painter);
    EXPECT_EQ(score.label().caption(), "1,000");
    EXPECT_EQ(score.label().rect(), Rect(10, 10, 100, 20));
    EXPECT_TRUE(score.label().pendingAreas().isEmpty());
    // Five 4-pixel glyphs from x 10, top-aligned at y 10.
    EXPECT_EQ(canvas.target.channelAt(10, 12, 3), 255);
    EXPECT_EQ(canvas.target.channelAt(29, 12, 3), 255);
    EXPECT_EQ(canvas.target.channelAt(30, 12, 3), 0);
    EXPECT_EQ(canvas.target.channelAt(12, 9, 3), 0);

    // The painter's clip limits the label to the area being redrawn.
    Canvas clipped(200, 40);
    // The clip covers x 0 to 14, so the first glyph is cut and x 20 stays empty.
    clipped.painter.setClip({ 0, 0, 15, 40 });
    score.render(clipped.painter);
    EXPECT_EQ(clipped.target.channelAt(12, 12, 3), 255);
    EXPECT_EQ(clipped.target.channelAt(20, 12, 3), 0);
}
