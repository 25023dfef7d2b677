/*
 * Plays one visit to an eye spy scene by pressing the hidden objects themselves. Entering empties
 * the record of played sets, waits until the scene takes input and checks whether the first-visit
 * help came up as expected. Objects are then found in page order, in one go or over several calls,
 * since those already found are skipped. Finishing takes what is left, checks the wording of the
 * clue dialog and closes it. A press that does not find its object ends the route at once.
 */
#include "EyeSpyPlayer.h"

#include "PlayerExpectation.h"
#include "ScreenReader.h"
#include "adventure/AllButton.h"
#include "adventure/CollectedClueDialog.h"
#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpyImage.h"
#include "adventure/EyeSpyPlaylist.h"
#include "adventure/EyeSpySet.h"
#include "adventure/Map.h"
#include "platform/Surface.h"
#include "xui/Label.h"

#include <limits>

namespace quillory::routebot {

namespace {

constexpr int FirstVisitDialog = 15;
constexpr int FirstVisitAnswer = 234;
constexpr int IdleDialog = 32;
constexpr int IdleAnswer = 229;
// Frames an object may take to fly off after it was found.
constexpr int FlightFrameBudget = 300;

// The opaque pixel of the object's picture nearest its middle, in canvas pixels.
bool visiblePoint(EyeSpyImage& object, int& x, int& y)
{
    const Surface* picture = object.texture();
    // Without a picture there is nothing to aim at; the result is false and x and y keep their
    // values, as they do for a fully transparent picture.
    if (!picture)
        return false;
    const Rect at = screen::worldRect(object);
    const int cx = picture->width() / 2;
    const int cy = picture->height() / 2;
    int best = std::numeric_limits<int>::max();
    for (int py = 0; py < picture->height(); ++py) {
        for (int px = 0; px < picture->width(); ++px) {
            // Channel 3 is the alpha, and any value above 0 counts as visible. The middle itself
            // may be transparent, as in a ring, so the nearest visible pixel by squared distance
            // is taken.
            if (picture->channelAt(px, py, 3) == 0)
                continue;
            const int distance = (px - cx) * (px - cx) + (py - cy) * (py - cy);
            if (distance < best) {
                best = distance;
                // Adding picture pixels to the widget's corner relies on the picture being drawn
                // unscaled from that corner.
                x = at.x + px;
                y = at.y + py;
            }
        }
    }
    return best != std::numeric_limits<int>::max();
}

// "1st clue" to "11th clue", and the twelfth is the "final clue".
std::string clueWords(int clue)
{
    if (clue == 12)
        return "final clue";
    // The suffixes hold for the clues 1 to 12 only: 2 gives "2nd clue", 11 gives "11th clue",
    // while 21 would come out as "21th".
    const char* suffix = clue == 1 ? "st" : clue == 2 ? "nd" : clue == 3 ? "rd" : "th";
    return std::to_string(clue) + suffix + " clue";
}

}

EyeSpyPlayer::EyeSpyPlayer(BotSession& session)
    : m_session(session)
{
}

void EyeSpyPlayer::enterFromMap(bool firstVisit)
{
    // Cleared on entry only, so setsPlayed() adds up over several findObjects() calls of one
    // visit.
    m_setsPlayed.clear();
    m_session.pressMapPlay(EyeSpy);
    waitUntilPlayable(firstVisit);
}

void EyeSpyPlayer::waitUntilPlayable(bool firstVisit)
{
    Application& app = m_session.app();
    EyeSpyArea* area = app.elements().eyeSpyArea;
    if (!area)
        m_session.fail("the environment has no eye spy area");
    // The first scene's help comes once the scene has faded in.
    m_session.waitFor([&] {
        // The first-visit flag must be down as well as the fade over. After that either the help
        // dialog is open or the area is updating, which tells that play has begun.
        return !app.transition().running() && !app.firstVisitFlags().eyeSpy
            && (screen::dialogOpen(app, FirstVisitDialog) || area->hasFlags(FlagUpdate));
    }, "the eye spy scene did not come up");
    // Fails both when the help is missing on a first visit and when it appears on a later one.
    if (screen::dialogOpen(app, FirstVisitDialog) != firstVisit)
        m_session.fail(firstVisit ? "the first scene's help #15 did not come up" : "the first scene's help #15 came up again");
    if (firstVisit) {
        m_session.pressCommand(FirstVisitAnswer, [&] {
            return !screen::dialogOpen(app, FirstVisitDialog) && !app.transition().running() && area->hasFlags(FlagUpdate);
        }, "answering the first scene's dialog #15");
    }
    if (!area->playlist() || area->playlist()->pageSets().empty())
        m_session.fail("the scene has no page of objects to find");
}

std::vector<std::string> EyeSpyPlayer::findObjects(size_t count)
{
    Application& app = m_session.app();
    EyeSpyArea* area = app.elements().eyeSpyArea;
    std::vector<std::string> entries;
    // A copy of the page's set list, so the loop keeps its footing whatever the playlist does
    // while objects are found.
    const std::vector<EyeSpySet*> page = area->playlist()->pageSets();
    for (EyeSpySet* set : page) {
        for (EyeSpyImage* object : set->objects()) {
            // Tested before each object, so a count of 0 presses nothing, and a later call goes on
            // with the objects still unfound.
            if (entries.size() >= count)
                return entries;
            if (object->isFound())
                continue;
            // A waiting notice would take the press; it is answered first.
            if (screen::dialogOpen(app, IdleDialog))
                m_session.pressCommand(IdleAnswer, [&] { return !screen::dialogOpen(app, IdleDialog) && !app.transition().running(); },
                    "closing the idle notice #32");
            // The list's line for the set as it reads when the object is pressed.
            const std::string name = set->shownName();
            pressObject(*object, name);
            // The entry joins the name and the scene number: "Key" in scene 4 becomes "Key (4)".
            entries.push_back(name + " (" + std::to_string(area->sceneNumber()) + ")");
            m_setsPlayed.insert(set);
        }
    }
    return entries;
}

void EyeSpyPlayer::pressObject(EyeSpyImage& object, const std::string& name)
{
    int x = 0, y = 0;
    if (!visiblePoint(object, x, y))
        m_session.fail("the object \"" + name + "\" has no opaque pixel to press");
    m_session.waitForQuiet("finding \"" + name + "\"");
    m_session.run().click(x, y);
    // The find must register within the frames of the click itself; only the flight afterwards is
    // waited for. Waiting it out keeps the next press from starting while this object is still
    // moving.
    if (!object.isFound())
        m_session.fail("a press at " + std::to_string(x) + "," + std::to_string(y) + " did not find \"" + name + "\"");
    m_session.waitFor([&] { return object.isGone(); }, "\"" + name + "\" did not fly off", FlightFrameBudget);
}

std::vector<std::string> EyeSpyPlayer::finish()
{
    // The largest size_t serves as "no limit", so the loop ends only when the page runs out.
    std::vector<std::string> entries = findObjects(std::numeric_limits<size_t>::max());
    closeClue();
    return entries;
}

void EyeSpyPlayer::closeClue()
{
    Application& app = m_session.app();
    CollectedClueDialog* dialog = app.elements().collectedClueDialog;
    if (!dialog || !dialog->content())
        m_session.fail("the environment has no collected clue dialog");
    AllButton* button = nullptr;
    m_session.waitFor([&] {
        // The picture fader is checked besides the screen fade; while either is at work the button
        // is not taken.
        button = app.transition().running() || app.pictureFader().armed() ? nullptr : screen::pressableOf<AllButton>(dialog->content());
        return button != nullptr;
    }, "the collected clue dialog did not come up with its button after the last object", 1200);
    const int stage = m_session.stage();
    // The clue is counted for the stage after this one, as the dialog announces what finishing the
    // current stage has earned.
    const std::string wanted = "You've collected your " + clueWords(cluesAtStage(stage + 1)) + "!";
    const std::string shown = dialog->label() ? dialog->label()->caption() : std::string();
    if (shown != wanted)
        m_session.fail("the collected clue dialog reads \"" + shown + "\", not \"" + wanted + "\"");
    m_session.clickWidget(*button, "closing the collected clue dialog");
    // At stage 74 no map follows, so waiting for the next stage would only run into the frame
    // budget.
    if (stage == 74)
        return;
    class Map* map = app.elements().map;
    m_session.waitFor([&] {
        return app.currentMode == Map && app.stage() == stage + 1 && !app.transition().running() && map && !map->moving() && map->displayedStage() == app.stage();
    }, "the collected clue dialog's button did not lead on to the map at the next stage", 1200);
}

}
