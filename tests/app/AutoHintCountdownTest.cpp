/*
 * Steps the countdown by fixed frame times to check which mix of arming, hint setting and mode
 * lets it run, and that it restarts after a hint.
 */
#include "app/AutoHintCountdown.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

TEST(AutoHintCountdown, RunsOnlyArmedWithHintsOnInTheCardGame)
{
    struct Case {
        const char* name;
        bool armed;
        AutoHints hints;
        AppMode mode;
        bool runs;
    };
    const Case cases[] = {
        { "armed, on, card game", true, AutoHints::On, CardGame, true },
        { "hints off", true, AutoHints::Off, CardGame, false },
        { "eye spy", true, AutoHints::On, EyeSpy, false },
        { "map", true, AutoHints::On, Map, false },
        { "disarmed", false, AutoHints::On, CardGame, false },
    };
    for (const Case& c : cases) {
        AutoHintCountdown countdown;
        countdown.arm();
        if (!c.armed)
            countdown.disarm();
        int hints = 0;
        // 400 frames of 0.1 s make 40 s, so a running countdown passes its 30 s period once and
        // ends about 10 s into the next, still below Period.
        for (int frame = 0; frame < 400; ++frame)
            hints += countdown.advance(0.1f, c.hints, c.mode) ? 1 : 0;
        EXPECT_EQ(hints > 0, c.runs) << c.name;
        EXPECT_EQ(countdown.remaining() < AutoHintCountdown::Period, c.runs) << c.name;
    }
}

TEST(AutoHintCountdown, HintComesAfterThirtySecondsAndStartsOver)
{
    // Steps of 0.5 are exact in binary floating point, so the frame count can be compared exactly.
    AutoHintCountdown countdown;
    countdown.arm();
    int frame = 0;
    while (!countdown.advance(0.5f, AutoHints::On, CardGame))
        ++frame;
    // 60 frames take it to 0, the next one asks for the hint.
    EXPECT_EQ(frame, 60);
    EXPECT_FLOAT_EQ(countdown.remaining(), AutoHintCountdown::Period);
    EXPECT_TRUE(countdown.armed());
}

}
