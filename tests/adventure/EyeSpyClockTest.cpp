/*
 * Checks the countdown text of EyeSpyClock at chosen times, and that LeaveEyeSpy freezes its
 * underlying element and shows its content until it is hidden.
 */
#include "adventure/EyeSpyClock.h"
#include "adventure/LeaveEyeSpy.h"
#include "xui/Button.h"
#include "xui/Container.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

TEST(EyeSpyClockText, CountsDownFromThirtyAndStopsAtZero)
{
    struct Case {
        float elapsed;
        const char* text;
    };
    const Case cases[] = {
        { 0.0f, "Time:00:30" },
        { 0.5f, "Time:00:29" },
        { 1.0f, "Time:00:29" },
        { 29.5f, "Time:00:00" },
        { 30.0f, "Time:00:00" },
        { 45.0f, "Time:00:00" },
    };
    // A fresh clock gets the whole elapsed time in one update. Parts of a second are cut off, not
    // rounded: 30 - 0.5 = 29.5 reads 00:29.
    for (const Case& c : cases) {
        EyeSpyClock clock;
        clock.update(c.elapsed);
        EXPECT_EQ(clock.text(), c.text) << c.elapsed;
    }
    EXPECT_EQ(EyeSpyClock::format(90.9f), "Time:01:30");
    // 3661 s is 61 min 1 s, and the minutes wrap at 60, so the text reads 01:01.
    EXPECT_EQ(EyeSpyClock::format(3600.0f + 61.0f), "Time:01:01");
}

TEST(LeaveEyeSpyDialog, FreezesTheSceneWhileShownAndGivesItBack)
{
    LeaveEyeSpy dialog;
    Container scene;
    Container question;
    question.clearFlags(FlagsVisible);
    dialog.setUnderlying(&scene);
    dialog.setContent(&question);
    dialog.onShow(0);
    EXPECT_TRUE(scene.hasFlags(FlagRender));
    EXPECT_FALSE(scene.hasFlags(FlagUpdate));
    EXPECT_FALSE(scene.hasFlags(FlagEvents));
    EXPECT_TRUE(question.hasFlags(FlagsVisible));
    dialog.onHide(0);
    EXPECT_TRUE(scene.hasFlags(FlagsVisible));
    EXPECT_FALSE(question.hasFlags(FlagRender));
    EXPECT_EQ(dialog.content(), &question);
    EXPECT_EQ(dialog.underlying(), &scene);

    // With neither element set, showing and hiding must still work.
    LeaveEyeSpy empty;
    empty.onShow(0);
    empty.onHide(0);
}

}
