#pragma once

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/FrameClock.h"
#include "app/InputScript.h"
#include "platform/FullScreenKeys.h"
#include "platform/ShellEvent.h"
#include "platform/VideoScreen.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace quillory {

// The process shell: starts the video, input and audio in a fixed order, runs the one event
// loop with its 33 ms frame deadline, switches between a window and full screen, and
// releases everything in a fixed order at the end.
class Shell {
public:
    Shell() = default;
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // True when the loop may run. On false one line on the standard error stream says why;
    // shutDown releases what was started.
    bool startUp(const CommandLine& commandLine);
    // Runs until the game asks to quit, the window is closed or the frame limit is reached.
    void runEventLoop();
    // One turn of the loop for a driver that paces the frames itself: everything the window
    // system has reported is handled, then one frame runs, without waiting for its deadline.
    // False once the game has asked to quit (the window was closed, say).
    bool runTurn();
    // The running game; null before startUp made it and after shutDown.
    Application* application() const { return m_application.get(); }
    // What an automated run asked for at its end: the screenshot. False, with the reason on
    // the standard error stream, when something other than a regular file stands at its path.
    bool finishRun();
    // Releases the screen, the game, the audio device, SDL and the data pack, in this order.
    // Safe to call more than once.
    void shutDown();

    // One frame: a pending screen-mode change, the frame's seconds, the game's update, and
    // the picture shown when something was drawn.
    void runFrame();
    // Sets the screen mode again, keeping the picture, and shows a current frame at once.
    void switchScreenMode(bool fullScreen);

private:
    // The card level asked for with --level; nothing when none was asked for or the
    // number is no level, which is said on the standard error stream.
    std::optional<int> requestedLevel() const;
    // The stage of --stage when it is on the route; one line on stderr otherwise.
    std::optional<int> requestedStage() const;
    // Lowers the --scale factor, saying so on stderr, when the window would not fit the screen.
    void fitWindowToScreen();
    void handleEvent(const ShellEvent& event);
    void handleInput(const InputEvent& input);
    // The pointer shortcuts; true when the press was used up by one.
    bool runPointerShortcut(const InputEvent& input);
    void toggleFullScreen();
    void requestQuit();
    void playScript(long frame);
    void loadInputScript(const std::string& path);
    bool frameLimitReached() const;
    // Whether the loop may sleep until input comes instead of until the next deadline.
    bool mayWaitForInput() const;
    // How long the loop may sleep through frames on a still card table or eye spy scene, in
    // milliseconds; 0 when it may not.
    uint32_t stillSleepMs() const;

    CommandLine m_commandLine;
    VideoScreen m_video;
    std::unique_ptr<Application> m_application;
    FrameClock m_clock;
    InputScript m_script;
    FullScreenKeys m_fullScreenKeys;
    long m_framesRun { 0 };
    uint32_t m_deadline { 0 };
    bool m_fullScreen { false };
    bool m_audioStarted { false };
    // The picture must reach the display at the next frame even if nothing was drawn.
    bool m_flipNeeded { false };
    // Input came since the last frame: its effects show in the next frame, not after a sleep.
    bool m_inputSinceFrame { false };
    // The loop slept through frames; the next frame advances the game by all that time.
    bool m_sleptThrough { false };
    bool m_shutDown { false };
    // The screen of the last frame, and the frame at which the pages read for a new one
    // are given back (0 for none).
    AppMode m_shownMode { Startup };
    long m_releasePagesAtFrame { 0 };
};

}
