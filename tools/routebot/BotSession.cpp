/*
 * Drives one game run at a time through clicks at the centres of widgets, and turns a step that
 * does not work out into a thrown RouteFailure carrying the stage, the screen and the step.
 * startGame comes first, because closing and clicking use the current run. A click waits for fades
 * to end and checks that its target takes input before it is sent.
 */
#include "BotSession.h"

#include "ScreenReader.h"
#include "adventure/AllButton.h"
#include "adventure/Map.h"
#include "adventure/MapPlayButton.h"
#include "xui/Finder.h"
#include "xui/Button.h"
#include "xui/Widget.h"

namespace quillory::routebot {

BotSession::BotSession(std::string pack, std::string dataHome)
    : m_pack(std::move(pack))
    , m_dataHome(std::move(dataHome))
{
}

void BotSession::startGame()
{
    // The old run is counted and destroyed before the new one is built; assigning straight to
    // m_run would keep both alive during construction.
    if (m_run) {
        m_framesBefore += m_run->framesRun();
        m_run.reset();
    }
    m_run = std::make_unique<GameRun>(m_pack);
    if (!m_run->started())
        throw RouteFailure { m_stage, "none", "the game did not start on " + m_pack };
}

void BotSession::closeWindow(const std::string& step)
{
    if (!m_run->closeWindow())
        fail(step + ": the game went on running after its window was closed");
    m_framesBefore += m_run->framesRun();
    m_run.reset();
}

void BotSession::fail(const std::string& step) const
{
    // The screen can only be read from a running game, so a failure between runs gets a fixed text
    // instead.
    const std::string screen = running() ? screen::describe(app()) : "none (the game is not running)";
    throw RouteFailure { m_stage, screen, step };
}

void BotSession::waitForQuiet(const std::string& step)
{
    waitFor([&] { return !app().transition().running(); }, step + ": a fade did not end");
}

void BotSession::clickWidget(Widget& widget, const std::string& step)
{
    waitForQuiet(step);
    const bool reachable = widget.isKindOf(Button::Kind) ? screen::pressable(&widget) : screen::takesInput(&widget);
    if (!reachable)
        fail(step + ": it does not show or does not take input");
    int x = 0, y = 0;
    screen::centreOf(widget, x, y);
    m_run->click(x, y);
}

void BotSession::pressMapPlay(AppMode mode)
{
    Application& game = app();
    class Map* map = game.elements().map;
    // A null map keeps this condition false, as does a marker not yet at the game's stage.
    waitFor([&] { return map && !map->moving() && map->displayedStage() == game.stage() && !game.transition().running(); },
        "the map marker did not come to rest");
    auto* play = Finder::findFirst<MapPlayButton>(map);
    if (!screen::pressable(play))
        fail("the map's play button cannot be pressed: " + screen::whyNotPressable(play));
    clickWidget(*play, "pressing the map's play button");
    waitFor([&] { return game.currentMode == mode; },
        std::string("the map's play button did not open the ") + screen::modeName(mode));
}

void BotSession::clickCommandButton(int command, const std::string& step)
{
    AllButton* button = nullptr;
    waitFor([&] {
        // Looked up again on each poll and cleared during a fade, so the button clicked below
        // comes from the check that ended the wait.
        button = app().transition().running() ? nullptr : screen::pressableButtonSending(app(), command);
        return button != nullptr;
    }, step + ": no button sending " + std::to_string(command) + " can be pressed");
    clickWidget(*button, step);
}

}
