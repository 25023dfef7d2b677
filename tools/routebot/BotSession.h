#pragma once

#include "GameRun.h"
#include "RouteFailure.h"

#include <memory>
#include <string>

namespace quillory {
class Widget;
}

namespace quillory::routebot {

// The game the bot is playing and the bot's hand on it: the current run of the program,
// the stage the bot believes it is on, and the presses it makes, each of which either
// reaches its target within a frame budget or ends the route with a failure naming the
// stage, the screen and the step.
class BotSession {
public:
    // Frames the bot waits, at most, for a screen, a dialog or a fade.
    static constexpr int ScreenFrameBudget = 900;

    BotSession(std::string pack, std::string dataHome);

    // Starts the program again on the same save folder; the previous run must have ended.
    void startGame();
    // Closes the window of the running program and waits for it to stop.
    void closeWindow(const std::string& step);
    bool running() const { return m_run && m_run->started(); }
    GameRun& run() const { return *m_run; }
    Application& app() const { return m_run->app(); }

    const std::string& dataHome() const { return m_dataHome; }
    void setStage(int stage) { m_stage = stage; }
    int stage() const { return m_stage; }

    [[noreturn]] void fail(const std::string& step) const;
    // Frames until `done`; a failure naming `step` after `limit` frames.
    template <class Condition>
    void waitFor(Condition done, const std::string& step, int limit = ScreenFrameBudget)
    {
        if (!m_run->framesUntil(done, limit))
            fail(step + " (waited " + std::to_string(limit) + " frames)");
    }
    // No fade runs, so input reaches the scene.
    void waitForQuiet(const std::string& step);

    // Waits until a button sending `command` can be pressed and clicks its middle, then
    // waits for `effect`.
    template <class Effect>
    void pressCommand(int command, Effect effect, const std::string& step, int limit = ScreenFrameBudget);
    // Clicks the middle of `widget` once no fade runs; the widget must be pressable.
    void clickWidget(Widget& widget, const std::string& step);
    // On the map, once the marker rests at the current stage: its play button, until the
    // game leaves the map for `mode`.
    void pressMapPlay(AppMode mode);

    // Frames of every run since the bot started.
    long totalFrames() const { return m_framesBefore + (m_run ? m_run->framesRun() : 0); }

private:
    void clickCommandButton(int command, const std::string& step);

    std::string m_pack;
    std::string m_dataHome;
    std::unique_ptr<GameRun> m_run;
    int m_stage { 0 };
    long m_framesBefore { 0 };
};

template <class Effect>
void BotSession::pressCommand(int command, Effect effect, const std::string& step, int limit)
{
    clickCommandButton(command, step);
    waitFor(effect, step + ": the press had no effect", limit);
}

}
