#pragma once

#include "BotSession.h"
#include "MenuHand.h"
#include "PlayerExpectation.h"
#include "SaveFiles.h"

#include <cstdio>
#include <string>

namespace quillory::routebot {

// The stages at which the bot leaves the game by closing its window and starts it again,
// and where the second player comes and goes.
struct RoutePlan {
    // Stages 0 to lastStage are played; at 74 the homecoming and a new game follow.
    int lastStage { 74 };
    // A card level left half played.
    int quitInCardLevel { 7 };
    // A card level and an eye spy scene left for the main menu through their menus, part
    // played, and played again from the map.
    int leaveCardLevel { 16 };
    int leaveEyeSpy { 27 };
    // A card level and an eye spy scene paused and given back by a click on the cover.
    int pauseCardLevel { 20 };
    int pauseEyeSpy { 33 };
    // The map, before its play button is pressed.
    int quitOnMap { 12 };
    // An eye spy scene left with two objects found.
    int quitInEyeSpy { 21 };
    // On the map at this stage a second player is made, plays the first stage, and is
    // deleted once the first player has been chosen again.
    int secondPlayer { 38 };
};

// The whole game played through by input events, from an empty save folder to the end of
// the game and a new one, with the saved files checked after every stage.
class Route {
public:
    Route(const std::string& pack, const std::string& dataHome, const RoutePlan& plan, std::FILE* log);

    // Throws RouteFailure where the route cannot go on.
    void run();
    long totalFrames() const { return m_session.totalFrames(); }

private:
    void startAndReachMainMenu();

    void playStage(int stage);
    void playCardStage(int stage);
    void playEyeSpyStage(int stage);
    // The dialog that must come up when the board of `stage` is handed over.
    int expectedDialog(int stage) const;
    void homecoming();
    void newGame();
    void secondPlayerVisit();
    // Closes the window, checks the files, starts again and checks the same player is back.
    void quitAndComeBack(const std::string& where, float boardClock);
    void checkPlayerCameBack(const PlayerExpectation& expected, float boardClock);
    // Leaves the stage for the main menu through its menu, checks what was saved, and
    // comes back to the map.
    void leaveAndComeBack(const std::string& where, float boardClock);

    void checkFiles(const std::string& when);
    void checkProfile(const PlayerExpectation& expected, const std::string& when);
    void checkRoster(const std::vector<RosterEntry>& expected, const std::string& when);
    SavedProfile savedProfile(const std::string& name, const std::string& when);
    void logStage(int stage, const std::string& what, long frames);

    RoutePlan m_plan;
    BotSession m_session;
    MenuHand m_menus { m_session };
    SaveFiles m_files;
    std::FILE* m_log;
    PlayerExpectation m_player;
};

}
