/*
 * Plays the game from a first start on an empty save folder through its stages, and after each
 * step compares the files on disk with what the bot expects. The expectation in m_player is
 * brought up to date first and checked afterwards, so a step that changes the player has to record
 * it before the next check. The plan picks the stages at which the bot also quits, pauses, leaves
 * for the main menu or brings in a second player. A full route ends with the voyage home and a new
 * game. A mismatch goes to the session's fail, after which the code does not expect to continue.
 */
#include "Route.h"

#include "CardLevelPlayer.h"
#include "EyeSpyPlayer.h"
#include "ScreenReader.h"
#include "adventure/Map.h"
#include "adventure/MapPlayButton.h"
#include "player/PlayerProfile.h"
#include "xui/Clock.h"
#include "xui/Label.h"

#include <cmath>

namespace quillory::routebot {

namespace {

constexpr const char* FirstPlayer = "Ann";
constexpr const char* SecondPlayer = "Bo";
constexpr int EndOfGameDialog = 36;
constexpr int NewGameDialog = 37;

// Commas go in from the right, so the positions still to come on the left stay valid: 1234567
// becomes 1234,567 and then 1,234,567. Up to three digits stay as they are. Expects a value of
// zero or more.
std::string groupedNumber(long value)
{
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

}

Route::Route(const std::string& pack, const std::string& dataHome, const RoutePlan& plan, std::FILE* log)
    : m_plan(plan)
    , m_session(pack, dataHome)
    , m_files(dataHome)
    , m_log(log)
{
    m_player.name = FirstPlayer;
}

// Each turn of the loop begins on the map, because playStage enters its stage from there. Every
// detour taken before it therefore has to end on the map again.
void Route::run()
{
    startAndReachMainMenu();
    if (m_files.exists(m_files.rosterPath()))
        m_session.fail("a first start on an empty save folder wrote a player list");
    // No player yet: Play asks for a name first.
    m_menus.createFirstPlayer(FirstPlayer);
    checkRoster({ { FirstPlayer, true } }, "after the first player was made");
    checkProfile(m_player, "after the first player was made");
    m_menus.pressMainMenuPlay(Map);

    for (int stage = 0; stage <= m_plan.lastStage; ++stage) {
        // Comes first because pressMainMenuPlay checks that the map opens at the stage set here.
        m_session.setStage(stage);
        if (stage == m_plan.quitOnMap) {
            quitAndComeBack("on the map", -1.0f);
            m_menus.pressMainMenuPlay(Map);
        }
        if (stage == m_plan.secondPlayer)
            secondPlayerVisit();
        // Counted from here so that a quit on the map or the second player's visit is not charged
        // to the stage.
        const long before = m_session.totalFrames();
        playStage(stage);
        logStage(stage, isEyeSpyStage(stage) ? "eye spy" : "card level " + std::to_string(cardLevelOfStage(stage)),
            m_session.totalFrames() - before);
    }
    if (m_plan.lastStage == 74) {
        homecoming();
        newGame();
    }
}

void Route::logStage(int stage, const std::string& what, long frames)
{
    std::fprintf(m_log, "stage %2d  %-14s %6ld frames  score %s\n", stage, what.c_str(), frames,
        groupedNumber(m_player.score).c_str());
    // Flushed at once so that the finished stages are in the log even if a later step ends the
    // run.
    std::fflush(m_log);
}

void Route::startAndReachMainMenu()
{
    m_session.startGame();
    m_menus.waitForMainMenu();
}

void Route::playStage(int stage)
{
    if (isEyeSpyStage(stage))
        playEyeSpyStage(stage);
    else
        playCardStage(stage);
}

// Up to three interruptions can come before the level is finished. Quitting and leaving both close
// the board, so it is entered and solved again; a pause keeps the board, and the moves already
// worked out go on.
void Route::playCardStage(int stage)
{
    CardLevelPlayer player(m_session);
    // The expected dialog is worked out before firstTimeCardBoard is cleared below. At stage 0
    // this gives 14 on a player's first visit and no dialog on re-entry, while stages 4, 6 and 10
    // give theirs again.
    player.enterFromMap(expectedDialog(stage));
    m_player.firstTimeMap = false;
    m_player.firstTimeCardBoard = false;
    player.solve();
    if (stage == m_plan.quitInCardLevel) {
        player.playMoves(player.moveCount() / 2);
        // Read before the window closes, as quitAndComeBack compares it with the saved time. A
        // missing clock gives 0, which is still compared, unlike the negative value used
        // elsewhere.
        const Clock* clock = m_session.app().elements().clock;
        const float seconds = clock ? clock->seconds() : 0.0f;
        quitAndComeBack("in a card level half played", seconds);
        m_menus.pressMainMenuPlay(Map);
        player.enterFromMap(expectedDialog(stage));
        player.solve();
    }
    if (stage == m_plan.pauseCardLevel) {
        player.playMoves(player.moveCount() / 2);
        m_menus.pauseAndContinue();
        std::fprintf(m_log, "paused the card board at stage %d and went on\n", stage);
    }
    if (stage == m_plan.leaveCardLevel) {
        player.playMoves(player.moveCount() / 3);
        const Clock* clock = m_session.app().elements().clock;
        leaveAndComeBack("a card level a third played", clock ? clock->seconds() : 0.0f);
        player.enterFromMap(expectedDialog(stage));
        player.solve();
    }
    const CardLevelResult result = player.finish();
    m_player.cardLevelDone(cardLevelOfStage(stage), result.score, result.seconds);
    // Stage and result must both be in m_player before checkFiles, which expects the file to show
    // the level as done.
    m_player.stage = stage + 1;
    checkFiles("after stage " + std::to_string(stage));
}

int Route::expectedDialog(int stage) const
{
    // The first board of a new player, then the tutorials of the keys and locks, the
    // magnets and the jokers, which come at every visit of their stages.
    if (stage == 0 && m_player.firstTimeCardBoard)
        return 14;
    if (stage == 4)
        return 31;
    if (stage == 6)
        return 29;
    if (stage == 10)
        return 30;
    return CardLevelPlayer::NoDialog;
}

// The found list grows in the order the objects were pressed, and the saved list must match that
// order. Whenever the scene is entered again, the first-visit help is no longer expected.
void Route::playEyeSpyStage(int stage)
{
    EyeSpyPlayer player(m_session);
    player.enterFromMap(m_player.firstTimeEyeSpy);
    m_player.firstTimeEyeSpy = false;
    if (stage == m_plan.quitInEyeSpy) {
        const std::vector<std::string> entries = player.findObjects(2);
        // Added before quitting, since the profile is checked against m_player as soon as the
        // window has closed.
        m_player.found.insert(m_player.found.end(), entries.begin(), entries.end());
        quitAndComeBack("in an eye spy scene with two objects found", -1.0f);
        m_menus.pressMainMenuPlay(Map);
        player.enterFromMap(false);
    }
    if (stage == m_plan.pauseEyeSpy) {
        const std::vector<std::string> entries = player.findObjects(1);
        m_player.found.insert(m_player.found.end(), entries.begin(), entries.end());
        m_menus.pauseAndContinue();
        std::fprintf(m_log, "paused the eye spy scene at stage %d and went on\n", stage);
    }
    if (stage == m_plan.leaveEyeSpy) {
        const std::vector<std::string> entries = player.findObjects(1);
        m_player.found.insert(m_player.found.end(), entries.begin(), entries.end());
        leaveAndComeBack("an eye spy scene with one object found", -1.0f);
        player.enterFromMap(false);
    }
    const std::vector<std::string> entries = player.finish();
    m_player.found.insert(m_player.found.end(), entries.begin(), entries.end());
    // Each found object adds its set's line; a page offers six sets, some of several objects.
    if (player.setsPlayed() != 6)
        m_session.fail("the visit's page offered " + std::to_string(player.setsPlayed()) + " sets, not six");
    // The last stage does not lead back to the map; homecoming moves the expectation on to stage
    // 75 and checks the files.
    if (stage == 74)
        return;
    m_player.stage = stage + 1;
    checkFiles("after stage " + std::to_string(stage));
}

// Starts where stage 74 ended and finishes on the map with the end of the game dialog open. At
// stage 75 all twelve eye spy stages lie behind the player, so the saved clues must be 12.
void Route::homecoming()
{
    Application& app = m_session.app();
    m_session.setStage(75);
    const long before = m_session.totalFrames();
    // The ship sails home; the game then offers the way back to the main menu.
    m_session.waitFor([&] { return !app.transition().running() && screen::pressableButtonSending(app, 100); },
        "the homecoming did not offer its main menu button", 3000);
    m_player.stage = 75;
    checkFiles("after the homecoming");
    m_session.pressCommand(100, [&] { return app.currentMode == MainMenu && !app.transition().running(); },
        "the homecoming's main menu button", 1500);
    // The end of the game is shown on the map at the finished stage. It may already be up
    // over the main menu; otherwise the main menu's play button leads to it.
    if (!screen::dialogOpen(app, EndOfGameDialog)) {
        m_menus.pressMainMenuPlay(Map);
        m_session.waitFor([&] { return screen::dialogOpen(app, EndOfGameDialog) && !app.transition().running(); },
            "the map at the finished stage did not show the end of the game");
    } else {
        std::fprintf(m_log, "note: the end of the game came up over the main menu\n");
    }
    logStage(75, "homecoming", m_session.totalFrames() - before);

    // The Map closes the dialog and leaves the finished route on the map: nothing more
    // to play, the voyage home to sail again, and the main menu, whose play button leads
    // back to the end of the game.
    m_session.pressCommand(251, [&] { return !screen::dialogOpen(app, EndOfGameDialog) && !app.transition().running(); },
        "the end of the game's The Map button");
    if (app.currentMode != Map)
        m_session.fail("the end of the game's The Map button did not leave the map showing");
    if (screen::pressableOf<MapPlayButton>(app.elements().map))
        m_session.fail("the map's play button can still be pressed on the finished route");
    if (!screen::pressableButtonSending(app, 250))
        m_session.fail("the finished route's map offers no voyage home");
    // The second trip through the main menu shows that the dialog comes back after being closed.
    // It also leaves the dialog open, which newGame needs for its first button.
    m_menus.goToMainMenuFromMap();
    m_menus.pressMainMenuPlay(Map);
    m_session.waitFor([&] { return screen::dialogOpen(app, EndOfGameDialog) && !app.transition().running(); },
        "the map at the finished stage did not show the end of the game again");
}

// Needs the end of the game dialog open. Resets only the parts of m_player that a new game resets,
// then lets the map's text and the saved file confirm them.
void Route::newGame()
{
    Application& app = m_session.app();
    m_session.pressCommand(252, [&] { return screen::dialogOpen(app, NewGameDialog) && !app.transition().running(); },
        "the end of the game's New Game button");
    m_session.pressCommand(253, [&] {
        return !screen::dialogOpen(app, NewGameDialog) && !screen::dialogOpen(app, EndOfGameDialog)
            && !app.transition().running() && app.stage() == 0;
    }, "the new game dialog's New Game button");
    PlayerProfile* profile = app.players().profile();
    if (!profile || profile->username() != FirstPlayer)
        m_session.fail("the new game has no profile of " + std::string(FirstPlayer));
    // A new game keeps the level records and the play time and remembers the best score.
    m_player.bestScore = m_player.score;
    m_player.score = 0;
    m_player.stage = 0;
    // Only the map's help comes back. The card board flag stays false, which is why the first
    // board is entered below without a dialog.
    m_player.firstTimeMap = true;
    m_player.isGameReplayed = true;
    m_session.setStage(0);
    if (app.currentMode != Map)
        m_menus.pressMainMenuPlay(Map);
    // The map shows the best score of a replayed game under the player's score.
    const std::vector<std::string> lines = profile->displayLines();
    const std::string best = "Best: " + groupedNumber(m_player.bestScore);
    // The lines are taken by position: score third, best score fourth. A best score of 12345 must
    // read "Best: 12,345".
    if (lines.size() < 4 || lines[2] != "Score: 0" || lines[3] != best)
        m_session.fail("after the new game the map's player lines do not read \"Score: 0\" and \"" + best + "\"");
    // The new journey starts: the first board opens from the map.
    CardLevelPlayer first(m_session);
    first.enterFromMap(CardLevelPlayer::NoDialog);
    m_player.firstTimeMap = false;
    // Closed before the level is finished, so stage 0 and score 0 must still be in the file.
    m_session.closeWindow("closing the window on the first board of the new game");
    SavedProfile saved = savedProfile(FirstPlayer, "after the new game");
    // The found list is the eye spy area's, cleared for the new game; the rest is checked.
    saved.found = m_player.found;
    if (const std::string problems = m_player.differences(saved); !problems.empty())
        m_session.fail("the profile after the new game: " + problems);
    std::fprintf(m_log, "new game: best score %s, replayed\n", groupedNumber(saved.bestScore).c_str());
}

// Begins and ends on the map with the first player loaded at the same stage. In between, the
// second player is made, plays stage 0 and is deleted. The plan must not quit or leave at stage 0
// in a run with this visit: playCardStage would do so for the second player too, and those steps
// check the first player's files.
void Route::secondPlayerVisit()
{
    Application& app = m_session.app();
    const int stage = m_session.stage();
    // The whole file is kept, not just the expected fields, so that a change shows even in values
    // differences does not look at, such as the board time.
    const std::optional<std::string> firstFile = SaveFiles::contents(m_files.profilePath(FirstPlayer));
    m_menus.goToMainMenuFromMap();
    checkFiles("after the map's main menu button");

    // A new player from the player list's first row.
    m_menus.openPlayerList();
    m_menus.createPlayerFromList(SecondPlayer);
    m_menus.closePlayerList();
    checkRoster({ { FirstPlayer, false }, { SecondPlayer, true } }, "after the second player was made");

    // The second player plays the first stage.
    PlayerExpectation second;
    second.name = SecondPlayer;
    checkProfile(second, "after the second player was made");
    // The new player starts at stage 0, and Play is checked against this. The first player's stage
    // is set again once they are chosen.
    m_session.setStage(0);
    m_menus.pressMainMenuPlay(Map);
    const PlayerExpectation first = m_player;
    // playCardStage and its checks work on m_player, so the second player's expectation takes its
    // place for this stage. The result is copied back to `second` before the first player's is
    // restored.
    m_player = second;
    const long before = m_session.totalFrames();
    playCardStage(0);
    // Logged before the swap back, as logStage prints the score held in m_player.
    logStage(0, std::string("card level 1 (") + SecondPlayer + ")", m_session.totalFrames() - before);
    second = m_player;
    m_player = first;
    if (SaveFiles::contents(m_files.profilePath(FirstPlayer)) != firstFile)
        m_session.fail("the second player's play changed the first player's profile");

    // The first player chosen again goes on where they stopped.
    m_menus.goToMainMenuFromMap();
    m_menus.openPlayerList();
    // The list's first row is the one for a new player, so the first player is at row 1 and the
    // second, deleted below, at row 2.
    m_menus.choosePlayer(1, FirstPlayer);
    m_session.setStage(stage);
    if (app.stage() != stage)
        m_session.fail("the first player came back at stage " + std::to_string(app.stage()));
    checkRoster({ { FirstPlayer, true }, { SecondPlayer, false } }, "after the first player was chosen again");
    checkProfile(second, "after the first player was chosen again");
    if (SaveFiles::contents(m_files.profilePath(FirstPlayer)) != firstFile)
        m_session.fail("choosing the first player again changed their profile");

    // Deleting the second player removes their file only.
    m_menus.openPlayerList();
    m_menus.deletePlayer(2);
    if (m_files.exists(m_files.profilePath(SecondPlayer)))
        m_session.fail("deleting the second player left their profile file");
    checkRoster({ { FirstPlayer, true } }, "after the second player was deleted");
    if (SaveFiles::contents(m_files.profilePath(FirstPlayer)) != firstFile)
        m_session.fail("deleting the second player changed the first player's profile");
    m_menus.closePlayerList();
    m_menus.pressMainMenuPlay(Map);
    std::fprintf(m_log, "second player: made, played stage 0, first player chosen again at stage %d, deleted\n", stage);
}

// Ends on the main menu, so the caller presses Play itself. A negative boardClock means there is
// no board clock to compare; otherwise the saved time may differ by up to 0.05 s.
void Route::quitAndComeBack(const std::string& where, float boardClock)
{
    const PlayerExpectation expected = m_player;
    m_session.closeWindow("closing the window " + where);
    checkRoster({ { FirstPlayer, true } }, "after closing the window " + where);
    // Read between closing and starting again, so it shows what closing left and not what a new
    // start may write.
    const SavedProfile saved = savedProfile(FirstPlayer, "after closing the window " + where);
    if (const std::string problems = expected.differences(saved); !problems.empty())
        m_session.fail("the profile after closing the window " + where + ": " + problems);
    if (boardClock >= 0.0f && std::fabs(saved.boardTime - boardClock) > 0.05)
        m_session.fail("the profile keeps the card board clock as " + std::to_string(saved.boardTime) + " s, not "
            + std::to_string(boardClock) + " s");
    startAndReachMainMenu();
    // Passes the saved time, not the one read before closing, so the two tolerances of 0.05 s do
    // not add up.
    checkPlayerCameBack(expected, boardClock >= 0.0f ? static_cast<float>(saved.boardTime) : -1.0f);
    std::fprintf(m_log, "quit %s at stage %d and started again: %s is back\n", where.c_str(), m_session.stage(),
        expected.name.c_str());
}

// Unlike quitAndComeBack, the game keeps running and this ends on the map. The saved time is held
// against the clock as it stopped, which may be later than boardClock but not earlier: left at
// 20.0 s and stopped at 20.6 s, a saved 20.58 passes and a saved 20.0 fails.
void Route::leaveAndComeBack(const std::string& where, float boardClock)
{
    m_menus.leaveStageForMainMenu();
    // Going to the main menu saves the profile, the card board clock with it as it stopped
    // (it may have run on while the menu was open).
    const SavedProfile saved = savedProfile(FirstPlayer, "after leaving " + where);
    if (const std::string problems = m_player.differences(saved); !problems.empty())
        m_session.fail("the profile after leaving " + where + ": " + problems);
    const Clock* clock = m_session.app().elements().clock;
    const float stopped = clock ? clock->seconds() : 0.0f;
    if (boardClock >= 0.0f && (std::fabs(saved.boardTime - stopped) > 0.05 || stopped < boardClock))
        m_session.fail("the profile keeps the card board clock as " + std::to_string(saved.boardTime) + " s; it stopped at "
            + std::to_string(stopped) + " s after " + std::to_string(boardClock) + " s of play");
    m_menus.pressMainMenuPlay(Map);
    std::fprintf(m_log, "left %s at stage %d for the main menu and came back\n", where.c_str(), m_session.stage());
}

// Compares the running game with the expectation, where differences compares the file. This shows
// that the saved values were also loaded.
void Route::checkPlayerCameBack(const PlayerExpectation& expected, float boardClock)
{
    Application& app = m_session.app();
    const PlayerProfile* profile = app.players().profile();
    if (!profile || profile->username() != expected.name)
        m_session.fail("after the new start the player is not " + expected.name);
    if (app.stage() != expected.stage || profile->stage() != expected.stage)
        m_session.fail("after the new start the stage is " + std::to_string(app.stage()));
    // What the map shows of the player.
    const std::vector<std::string> lines = profile->displayLines();
    const std::vector<std::string> wanted = {
        "Player: " + expected.name,
        "Clues Collected: " + std::to_string(cluesAtStage(expected.stage)) + "/12",
        "Score: " + groupedNumber(expected.score),
    };
    // The size is tested first because std::equal would otherwise read past a shorter list. Lines
    // after the first three are not compared.
    if (lines.size() < wanted.size() || !std::equal(wanted.begin(), wanted.end(), lines.begin()))
        m_session.fail("after the new start the map's player lines read \"" + (lines.empty() ? "" : lines[0]) + "\"...");
    for (const auto& [level, record] : expected.records) {
        // Levels count from 1 and the score list from 0, so level 9 is at index 8.
        const size_t i = static_cast<size_t>(level - 1);
        if (i >= profile->levelScores().size() || profile->levelScores()[i] != record.score)
            m_session.fail("after the new start level " + std::to_string(level) + "'s best score is lost");
    }
    if (app.foundList() != expected.found)
        m_session.fail("after the new start the found list has " + std::to_string(app.foundList().size()) + " entries");
    const Clock* clock = app.elements().clock;
    if (boardClock >= 0.0f && (!clock || std::fabs(clock->seconds() - boardClock) > 0.05f))
        m_session.fail("after the new start the card board clock is not at " + std::to_string(boardClock) + " s");
}

// The roster is checked only for the first player, who is then expected to be alone in it. During
// the second player's stage it holds two, and secondPlayerVisit checks that itself.
void Route::checkFiles(const std::string& when)
{
    if (m_player.name == FirstPlayer)
        checkRoster({ { FirstPlayer, true } }, when);
    checkProfile(m_player, when);
}

SavedProfile Route::savedProfile(const std::string& name, const std::string& when)
{
    std::string problem;
    std::optional<SavedProfile> saved = m_files.profile(name, problem);
    // Relies on fail not returning, since the optional is dereferenced right after it.
    if (!saved)
        m_session.fail(when + ": " + problem);
    return *saved;
}

void Route::checkProfile(const PlayerExpectation& expected, const std::string& when)
{
    const SavedProfile saved = savedProfile(expected.name, when);
    if (const std::string problems = expected.differences(saved); !problems.empty())
        m_session.fail(when + ", " + expected.name + ".kxe: " + problems);
}

// Names, default marks and order must all match, so callers list the players in the order of the
// file.
void Route::checkRoster(const std::vector<RosterEntry>& expected, const std::string& when)
{
    std::string problem;
    const std::optional<std::vector<RosterEntry>> roster = m_files.roster(problem);
    if (!roster)
        m_session.fail(when + ": " + problem);
    bool same = roster->size() == expected.size();
    // A difference in size leaves `same` false and skips the loop, which keeps the index within
    // both lists.
    for (size_t i = 0; same && i < expected.size(); ++i)
        same = (*roster)[i].name == expected[i].name && (*roster)[i].isDefault == expected[i].isDefault;
    if (!same) {
        std::string found;
        for (const RosterEntry& entry : *roster)
            found += " " + entry.name + (entry.isDefault ? " (default)" : "");
        m_session.fail(when + ": players.kxe lists" + (found.empty() ? " nobody" : found));
    }
}

}
