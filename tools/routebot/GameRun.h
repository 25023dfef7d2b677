#pragma once

#include "app/Application.h"
#include "app/Shell.h"

#include <memory>
#include <string>

namespace quillory::routebot {

// One run of the game program in this process: the shell started on the data pack as the
// program starts it, with every frame exactly 33 ms long, and driven a frame at a time. All
// input goes in through SDL's event queue as the window system delivers it: pointer motion,
// button presses and releases, keys, and the window's close.
class GameRun {
public:
    // Opens the data pack and starts the shell; `started()` says whether that worked.
    explicit GameRun(const std::string& pack);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool started() const { return m_running; }
    Application& app() const { return *m_shell.application(); }

    // One turn of the event loop: the queued events, then one frame. False once the game
    // has stopped running.
    bool frame();
    void frames(int count);
    // Runs frames until `done` holds; false when it still does not after `limit` frames.
    template <class Condition>
    bool framesUntil(Condition done, int limit)
    {
        for (int n = 0; n < limit; ++n) {
            if (done())
                return true;
            if (!frame())
                return done();
        }
        return done();
    }

    // The pointer moves to (x, y), presses the left button and lets it go, a frame apart.
    void click(int x, int y);
    void movePointer(int x, int y);
    void pressButton(int x, int y);
    void releaseButton(int x, int y);
    // Each character typed as a key press and release; plain ASCII only.
    void typeText(const std::string& text);
    void pressReturn();
    // The window manager's close: the game saves and stops. True when the shell stopped.
    bool closeWindow();

    // Frames run by this run.
    long framesRun() const { return m_frames; }

private:
    void key(int symbol, int character);

    Shell m_shell;
    bool m_running { false };
    long m_frames { 0 };
};

}
