#pragma once

// The whole Application run in-process, a frame at a time, for the tests that play it: on
// a data folder of the test's own (RunningGame) or on the real data pack (PackGameTest).
// Input comes as a player's mouse gives it: motion, press and release a frame apart.

#include "app/Application.h"
#include "helpers/DataPackTest.h"
#include "platform/Surface.h"
#include "xui/WidgetFixtures.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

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

// A save folder of the test's own for as long as it runs: the game writes its options and
// player list under XDG_DATA_HOME, which points into a fresh temporary folder until the
// test ends, so no test touches the user's own saves or another test's.
class OwnSaveFolder {
public:
    OwnSaveFolder()
    {
        if (const char* previous = std::getenv("XDG_DATA_HOME"))
            m_previous = previous;
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-saves-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_folder = pattern;
        if (!m_folder.empty())
            setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
    }
    ~OwnSaveFolder()
    {
        if (m_previous)
            setenv("XDG_DATA_HOME", m_previous->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }
    OwnSaveFolder(const OwnSaveFolder&) = delete;
    OwnSaveFolder& operator=(const OwnSaveFolder&) = delete;

private:
    std::string m_folder;
    std::optional<std::string> m_previous;
};

// The game on the real data pack, started for each test with a save folder of its own;
// skipped when the build has none.
class PackGameTest : public DataPackTest, public RunningGame {
protected:
    void SetUp() override
    {
        DataPackTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_saves = std::make_unique<OwnSaveFolder>();
        startGame();
    }

    void TearDown() override
    {
        m_app.reset();
        m_saves.reset();
        DataPackTest::TearDown();
    }

    std::unique_ptr<OwnSaveFolder> m_saves;
};

}
