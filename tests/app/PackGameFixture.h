#pragma once

// The whole Application run in-process, a frame at a time, for the tests that play it: on
// a data folder of the test's own (RunningGame) or on the real data pack (PackGameTest).
// Input comes as a player's mouse gives it: motion, press and release a frame apart.

#include "app/Application.h"
#include "helpers/DataPackTest.h"
#include "platform/Surface.h"
#include "xui/WidgetFixtures.h"

#include <memory>

namespace quillory::testing {

// Every frame advances exactly this long, so every run is the same.
constexpr float FrameSeconds = 0.033f;

// The game and the canvas it draws on, with the frame and pointer helpers; the fixture that
// holds it makes the Application once its data is open.
class RunningGame {
protected:
    // A new game with a profile that is never written; the previous one goes first, so two
    // never share the data at once.
    void startGame()
    {
        m_app.reset();
        m_app = std::make_unique<Application>();
        m_app->setProfileUse(ProfileUse::None);
        m_app->initialise();
    }

    void frames(int count)
    {
        for (int n = 0; n < count; ++n)
            m_app->update(m_canvas, FrameSeconds);
        m_framesRun += count;
    }

    // Runs frames until `done` holds; false when it still does not after `limit` frames.
    template <class Condition>
    bool framesUntil(Condition done, int limit)
    {
        for (int n = 0; n < limit; ++n) {
            if (done())
                return true;
            frames(1);
        }
        return done();
    }

    // The pointer moves to (x, y), presses and lets go, a frame apart, as a hand would; then
    // `framesAfterRelease` more frames run.
    void click(int x, int y, int framesAfterRelease = 1)
    {
        m_app->dispatchInput(motion(x, y));
        frames(1);
        m_app->dispatchInput(press(x, y));
        frames(1);
        m_app->dispatchInput(release(x, y));
        frames(framesAfterRelease);
    }

    void clickCentreOf(Widget& widget, int framesAfterRelease = 1)
    {
        const Rect r = widget.getBounds(Space::World);
        click(r.x + r.w / 2, r.y + r.h / 2, framesAfterRelease);
    }

    std::unique_ptr<Application> m_app;
    Surface m_canvas { Surface::createCanvas(800, 600) };
    int m_framesRun { 0 };
};

// The game on the real data pack, started for each test; skipped when the build has none.
class PackGameTest : public DataPackTest, public RunningGame {
protected:
    void SetUp() override
    {
        DataPackTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        startGame();
    }

    void TearDown() override
    {
        m_app.reset();
        DataPackTest::TearDown();
    }
};

}
