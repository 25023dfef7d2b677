// The route between the stages over a small environment of its own: the stage-complete
// dialogs with their texts, the fader commands in the orders the flow sends them, the map
// as the screen change sets it up, the clue coming up and the homecoming to its buttons.

#include "../xui/TestPng.h"
#include "PackGameFixture.h"
#include "adventure/CollectedClueDialog.h"
#include "adventure/LevelCompletedDialog.h"
#include "adventure/Map.h"
#include "adventure/SailAnim.h"
#include "app/Application.h"
#include "app/FaderCommandTable.h"
#include "platform/AudioFixtures.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "player/PlayerProfile.h"
#include "xui/Button.h"
#include "xui/Clock.h"
#include "xui/Image.h"
#include "xui/Label.h"
#include "xui/Score.h"
#include "xui/ScreenFader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

// Shared by the map and both dialogs. The tests send the buttons' commands directly instead of
// clicking, so the overlapping positions do no harm.
const char* const ButtonText = R"(<button x="10" y="10" w="60" h="30"/>)";

// The map laid out by number: 0 the background, 1 to 75 the dots, 76 the marker, 78 the eye
// spy marker, 79 the first visit's picture, 81 to 86 its lines, 88 and 89 buttons.
std::string mapDocument()
{
    // Items are addressed by their place among the map's children, so adding or removing one here
    // shifts the number of everything after it.
    std::string text = R"(<kx:map x="0" y="0" w="800" h="600" flags="traverse"><image tex="pic" x="0" y="0"/>)";
    for (int dot = 1; dot <= 75; ++dot)
        text += R"(<image tex="pic" x="0" y="0" flags="traverse"/>)";
    // The empty containers in this document only hold places 77, 80 and 87, which keeps the later
    // items on their numbers.
    text += R"(<image tex="pic" x="0" y="0"/><container x="0" y="0" w="0" h="0"/>)";
    text += R"(<image tex="pic" x="0" y="0" flags="traverse"/><image tex="pic" x="0" y="0"/>)";
    text += R"(<container x="0" y="0" w="0" h="0"/>)";
    for (int line = 81; line <= 86; ++line)
        text += R"(<label x="0" y="0" w="10" h="10" caption="line"/>)";
    text += R"(<container x="0" y="0" w="0" h="0"/>)";
    text += ButtonText;
    text += ButtonText;
    return text + "</kx:map>";
}

std::string environmentDocument()
{
    // One small picture serves as the texture of every image, since the tests look at flags,
    // positions and alpha and never at pixels.
    std::string text = R"(<xui><texture id="pic" uri="pic.png"/><image tex="pic"/><image tex="pic"/>
  <kx:levelarea x="0" y="0" w="800" h="600" flags="traverse">
    <kx:container x="0" y="0" w="800" h="600" flags="traverse">
      <kx:score x="600" y="520" w="80" h="20"/><kx:clock x="600" y="540" w="80" h="20"/>
    </kx:container>
  </kx:levelarea>)";
    text += mapDocument();
    text += R"(<kx:sailanim x="0" y="0" w="800" h="600" flags="traverse">
    <image tex="pic" x="0" y="0"/><image tex="pic" x="146" y="127"/><image tex="pic" x="0" y="0"/>
    <label x="0" y="0" w="10" h="10"/><label x="0" y="0" w="10" h="10"/><container x="0" y="0" w="0" h="0"/>
    <label x="0" y="0" w="10" h="10"/><label x="0" y="0" w="10" h="10"/>)";
    // These are the only buttons in the animation, and their order matters: the homecoming test
    // collects them by kind and refers to them by index.
    text += R"(<button x="640" y="490" w="60" h="30" flags="traverse"/><button x="640" y="540" w="60" h="30" flags="traverse"/>)";
    text += R"(</kx:sailanim>
  <kx:container id="completed" x="0" y="0" w="800" h="600" flags="traverse">
    <image tex="pic" x="0" y="0"/>)";
    // Six labels, as the result dialog needs: the third to the sixth receive the time, the score
    // and the best of each.
    for (int label = 0; label < 6; ++label)
        text += R"(<label x="0" y="0" w="10" h="10" caption="-"/>)";
    text += ButtonText;
    text += R"(</kx:container><kx:levelcompleteddialog overlay="completed"/>
  <kx:container id="clue" x="0" y="0" w="800" h="600" flags="traverse"><image tex="pic" x="0" y="0"/>)";
    // The background is child 0, so the picture of clue n is child n, and the tests fetch it by
    // the clue's number.
    for (int clue = 1; clue <= 12; ++clue)
        text += R"(<image tex="pic" x="0" y="0" flags="traverse"/>)";
    text += ButtonText;
    // The raw string needs its x delimiter because the colour value contains a closing bracket
    // followed by a quote, which would end a plain one.
    text += R"x(<label x="0" y="0" w="10" h="10"/></kx:container><kx:collectedcluedialog overlay="clue"/>
  <kx:screenfader color="rgba(0, 0, 0, 255)" x="0" y="0" w="800" h="600"/>
</xui>)x";
    return text;
}

// Writes a complete data folder for each test and runs the game on it, with the audio fixture set
// up around both. The game itself can be replaced within a test through makeApplication, while the
// folder and the open library stay.
class RouteFlowTest : public AudioTest, public RunningGame {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        m_folder = std::filesystem::temp_directory_path() / ("quillory-route-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        ASSERT_TRUE(quillory::test::writeSolidPng((m_folder / "pic.png").string(), 20, 20, { 250, 250, 250, 255 }));
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the library opens the folder.
        std::ofstream(m_folder / "envs.kxe") << environmentDocument();
        // A bare card board is enough for each level, because the tests end stages by command and
        // never play a card.
        for (int level = 1; level <= 63; ++level)
            std::ofstream(m_folder / ("level" + std::to_string(level) + ".kxl")) << "<xui><kx:cardboard/></xui>";
        ASSERT_TRUE(ResourceLibrary::instance().open(m_folder.string()));
        makeApplication();
    }

    // A new game over the same environment, for each case of a table.
    void makeApplication()
    {
        startGame();
        // The accessors below and the tests dereference these elements without checking, so an
        // environment that failed to provide one is caught here.
        ASSERT_NE(m_app->elements().map, nullptr);
        ASSERT_NE(m_app->elements().sailAnimation, nullptr);
        ASSERT_NE(m_app->elements().levelCompletedDialog, nullptr);
        ASSERT_NE(m_app->elements().collectedClueDialog, nullptr);
        ASSERT_NE(m_app->elements().screenFader, nullptr);
    }

    // Undoes SetUp backwards: the game goes while its data is still open, the library closes
    // before its files are deleted, and audio goes last. It also copes with a SetUp that stopped
    // early, when m_app is still null.
    void TearDown() override
    {
        m_app.reset();
        ResourceLibrary::instance().close();
        std::filesystem::remove_all(m_folder);
        AudioTest::TearDown();
    }

    // Returns at once when no transition is running. The default limit of 400 frames at 0.033 s is
    // about 13 seconds of game time.
    bool fadesOver(int limit = 400)
    {
        return framesUntil([&] { return !m_app->transition().running(); }, limit);
    }

    // Starts `stage` with a fresh profile and lets the screen's fade-in end.
    void startAt(int32_t stage)
    {
        ASSERT_TRUE(m_app->openRouteStage(stage));
        ASSERT_TRUE(fadesOver());
    }

    PlayerProfile* profile() const { return m_app->players().profile(); }
    // The word class is needed because Map is also the name of an AppMode value, which hides the
    // type.
    class Map& map() const { return *m_app->elements().map; }
    ScreenFader& fader() const { return *m_app->elements().screenFader; }
    // The cast relies on both overlays being containers in the environment document.
    Container& content(Dialog* dialog) const { return *static_cast<Container*>(dialog->content()); }

    // Gathers the captions in child order, passing over the picture and the button, so an index
    // here counts labels and not children.
    std::vector<std::string> completedTexts() const
    {
        std::vector<std::string> texts;
        for (Widget* child : content(m_app->elements().levelCompletedDialog).children()) {
            if (auto* label = kindCast<Label>(child))
                texts.push_back(label->caption());
        }
        return texts;
    }

    std::filesystem::path m_folder;
};

// The stage-complete fader commands in the orders the flow sends them: what each leaves in
// the fader, and what the fade-in of the next screen then does with it.
TEST_F(RouteFlowTest, FaderCommandsLeaveTheCommandThatFollowsThem)
{
    // storedAfter is the command found in the fader right after the call, with 0 for none;
    // stageAfterFadeIn is read once the following transition has ended.
    struct Case {
        const char* what;
        int32_t stage;
        int command;
        int32_t storedAfter;
        AppMode modeAfter;
        int32_t stageAfterFadeIn;
    };
    // A stored 156 or 158 means that work is left for the fade-in. Stage 2 stores 0 and still ends
    // at 3, because there the command moves the stage on by itself.
    const Case cases[] = {
        { "a card board closes: the map fades in, then the stage moves on", 1, 161, 156, Map, 2 },
        { "the board before an eye spy scene moves on at once", 2, 161, 0, Map, 3 },
        { "an eye spy scene closes: the map fades in, then the stage moves on", 3, 161, 156, Map, 4 },
        { "the last scene: the homecoming sets sail once the screen is up", 74, 161, 158, EyeSpy, 75 },
        { "the map's play button", 5, 150, 0, CardGame, 5 },
        { "to the map", 5, 159, 0, Map, 5 },
        { "to the main menu", 5, 160, 0, MainMenu, 5 },
        { "an unknown command only clears", 5, 999, 0, CardGame, 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeApplication();
        startAt(c.stage);
        // A leftover that no row expects, so a command that failed to clear or replace it would
        // show up as 77, even in the row with the unknown command.
        fader().setCommand(77);
        m_app->executeFaderCommand(c.command);
        EXPECT_EQ(fader().command(), c.storedAfter);
        EXPECT_EQ(m_app->currentMode, c.modeAfter);
        ASSERT_TRUE(fadesOver());
        EXPECT_EQ(m_app->stage(), c.stageAfterFadeIn);
        // The profile has to follow the application's stage, or a resumed game would start
        // elsewhere.
        EXPECT_EQ(profile()->stage(), c.stageAfterFadeIn);
        // The stored command is used up by the fade-in. If it stayed, the next fade would carry it
        // out again.
        EXPECT_EQ(fader().command(), 0);
    }
}

TEST_F(RouteFlowTest, HomecomingFadesInThenSailsAndShowsItsButtons)
{
    SailAnim& sail = *m_app->elements().sailAnimation;
    startAt(74);
    m_app->executeFaderCommand(157);
    EXPECT_TRUE(sail.hasFlags(FlagsVisible));
    EXPECT_EQ(fader().command(), 158);
    ASSERT_TRUE(fadesOver());
    EXPECT_EQ(m_app->stage(), 75);
    // Which phase the animation has reached when the fade ends is left open; it only has to be
    // under way.
    EXPECT_TRUE(sail.waitingForTitle() || sail.shipFading() || sail.sailing());
    // 1200 frames are just under 40 seconds of game time, a generous bound for the voyage.
    ASSERT_TRUE(framesUntil([&] { return sail.ship()->rect().x == SailAnim::HomeX; }, 1200));
    std::vector<Button*> buttons;
    for (Widget* child : sail.children()) {
        if (auto* button = kindCast<Button>(child))
            buttons.push_back(button);
    }
    ASSERT_EQ(buttons.size(), 2u);
    // Arrival alone does not show the buttons; they come up in the frames that follow.
    EXPECT_FALSE(buttons[0]->hasFlags(FlagRender));
    ASSERT_TRUE(framesUntil([&] { return buttons[1]->hasFlags(FlagsVisible); }, 300));
    // Showing the buttons does not count as the end of the animation.
    EXPECT_FALSE(sail.isFinished());
    // The first button fades in; once it is back in its place it takes input too.
    ASSERT_TRUE(fadesOver());
    EXPECT_TRUE(buttons[0]->hasFlags(FlagsVisible));

    // Its main menu button: the screen darkens and the main menu follows.
    m_app->executeCommand(100);
    ASSERT_TRUE(fadesOver());
    EXPECT_EQ(m_app->currentMode, MainMenu);
    // The scene must stop drawing, or it would remain over the main menu.
    EXPECT_FALSE(sail.hasFlags(FlagRender));
}

TEST_F(RouteFlowTest, LevelCompletedShowsTheResultAndTheLevelsBest)
{
    struct Case {
        int32_t score;
        float seconds;
        int32_t earlierScore;
        float earlierSeconds;
        std::vector<std::string> texts;
    };
    // Times drop their fraction: 3725.9 s is one hour, two minutes and 5.9 s, shown as 01:02:05.
    // The rows cover no earlier result, an earlier one better in both score and time, and an
    // earlier one worse in both; a higher score and a shorter time win.
    const Case cases[] = {
        { 1000, 3725.9f, 0, 0.0f, { "TIME: 01:02:05", "SCORE: 1,000", "Best: 01:02:05", "Best: 1,000" } },
        { 999, 61.0f, 1234567, 30.5f, { "TIME: 00:01:01", "SCORE: 999", "Best: 00:00:30", "Best: 1,234,567" } },
        { 5000, 20.0f, 800, 100.0f, { "TIME: 00:00:20", "SCORE: 5,000", "Best: 00:00:20", "Best: 5,000" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // A new game for each row, since the second row's best score of 1,234,567 would otherwise
        // outlive it and beat the 5000 of the third.
        makeApplication();
        startAt(17);
        // Without an earlier result nothing is recorded, so the 0 seconds in the first row cannot
        // pass for a best time.
        if (c.earlierScore > 0) {
            profile()->recordLevelScore(c.earlierScore);
            profile()->recordLevelTime(c.earlierSeconds);
        }
        // Score and clock are set by hand in place of play, and before the dialog is shown,
        // because it takes its texts from them.
        m_app->elements().score->setScore(c.score);
        m_app->elements().clock->setSeconds(c.seconds);
        m_app->showStageComplete();
        const std::vector<std::string> texts = completedTexts();
        ASSERT_EQ(texts.size(), 6u);
        // The first two labels are left out, and the comparison covers the four result lines.
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.end()), c.texts);
        EXPECT_EQ(m_app->elements().levelCompletedDialog->underlying(), m_app->elements().levelArea);
        EXPECT_FALSE(m_app->autoHint().armed());
    }
}

// The dialog's button closes it; the screen darkens, the map fades in and the marker
// travels on to the next stage.
TEST_F(RouteFlowTest, ClosingTheLevelCompletedDialogTravelsOnTheMap)
{
    startAt(0);
    m_app->showStageComplete();
    ASSERT_TRUE(fadesOver());
    m_app->executeCommand(153);
    ASSERT_TRUE(framesUntil([&] { return m_app->currentMode == Map; }, 200));
    // The map is already the current mode, but the step to the next stage still waits in the fader
    // until the fade-in is over.
    EXPECT_EQ(fader().command(), 156);
    // The dialog does not stay over the map.
    EXPECT_FALSE(m_app->elements().levelCompletedDialog->content()->hasFlags(FlagRender));
    ASSERT_TRUE(fadesOver());
    EXPECT_EQ(m_app->stage(), 1);
    // The marker sets off in a frame's update, so one has to run before it can be seen moving.
    frames(1);
    EXPECT_TRUE(map().moving());
    // From (175, 446) to (146, 439): 29 pixels along the longer axis, one a frame.
    ASSERT_TRUE(framesUntil([&] { return !map().moving(); }, 60));
    EXPECT_EQ(map().marker()->rect().x, 146);
    EXPECT_EQ(map().marker()->rect().y, 439);
    // Reaching stage 1 shows dot 1, the child of the same number.
    EXPECT_TRUE(map().childAt(1)->hasFlags(FlagRender));

    // The map's play button opens the stage the marker has reached.
    m_app->executeCommand(150);
    ASSERT_TRUE(fadesOver());
    EXPECT_EQ(m_app->currentMode, CardGame);
    EXPECT_EQ(m_app->stage(), 1);
}

TEST_F(RouteFlowTest, EachEyeSpyStageGivesItsClue)
{
    struct Case {
        int32_t stage;
        int clue;
        const char* words;
    };
    // The rows cover the ordinal endings, including 11th, which does not follow 1st, and the
    // twelfth clue, which is called final instead of being numbered.
    const Case cases[] = {
        { 3, 1, "You've collected your 1st clue!" },
        { 9, 2, "You've collected your 2nd clue!" },
        { 15, 3, "You've collected your 3rd clue!" },
        { 21, 4, "You've collected your 4th clue!" },
        { 39, 7, "You've collected your 7th clue!" },
        { 59, 10, "You've collected your 10th clue!" },
        { 66, 11, "You've collected your 11th clue!" },
        { 74, 12, "You've collected your final clue!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        makeApplication();
        startAt(c.stage);
        ASSERT_EQ(m_app->currentMode, EyeSpy);
        CollectedClueDialog& dialog = *m_app->elements().collectedClueDialog;
        m_app->showStageComplete();
        ASSERT_NE(dialog.label(), nullptr);
        EXPECT_EQ(dialog.label()->caption(), c.words);
        auto* picture = static_cast<Image*>(content(&dialog).childAt(c.clue));
        // The picture fader holds this clue's picture together with the command that brings up the
        // buttons afterwards.
        EXPECT_EQ(m_app->pictureFader().picture(), picture);
        EXPECT_EQ(m_app->pictureFader().command(), FaderCommandClueButtons);
        EXPECT_EQ(m_app->stepCode(), 14);
    }
}

// The whole clue path: the picture comes up, then the buttons, and closing the dialog goes
// to the map, where the new dot fades in and the marker sets off from the stage before.
TEST_F(RouteFlowTest, TheClueComesUpAndTheMapMovesOn)
{
    startAt(3);
    CollectedClueDialog& dialog = *m_app->elements().collectedClueDialog;
    auto* picture = static_cast<Image*>(content(&dialog).childAt(1));
    // Found by kind, which spares the test the button's place behind the twelve pictures.
    Widget* button = nullptr;
    for (Widget* child : content(&dialog).children()) {
        if (child->isKindOf(Button::Kind))
            button = child;
    }
    ASSERT_NE(button, nullptr);
    m_app->showStageComplete();
    // The button and the words start out unseen, so that the later checks prove that they came up.
    EXPECT_FALSE(button->hasFlags(FlagRender));
    EXPECT_EQ(dialog.label()->alpha(), 0.0f);
    ASSERT_TRUE(fadesOver());
    // The end of the screen's fade arms the clue sequence, and the picture rises in the frames
    // after it.
    EXPECT_TRUE(m_app->routeHooks().clueFoundArmed());
    ASSERT_TRUE(framesUntil([&] { return picture->alpha() >= 1.0f; }, 120));
    // Being visible is not enough: the button's own transition must have ended too before the
    // dialog is closed.
    ASSERT_TRUE(framesUntil([&] { return button->hasFlags(FlagsVisible) && !m_app->transition().running(); }, 120));
    EXPECT_FALSE(m_app->pictureFader().armed());
    EXPECT_GT(dialog.label()->alpha(), 0.0f);

    m_app->executeCommand(155);
    ASSERT_TRUE(framesUntil([&] { return m_app->currentMode == Map; }, 200));
    EXPECT_FALSE(content(&dialog).hasFlags(FlagRender));
    ASSERT_TRUE(fadesOver());
    EXPECT_EQ(m_app->stage(), 4);
    // Stage 3 is the first eye spy stage, so the fresh profile now holds one clue.
    EXPECT_EQ(profile()->clues(), 1);
    frames(1);
    EXPECT_TRUE(map().moving());
    ASSERT_TRUE(framesUntil([&] { return !map().moving(); }, 200));
    EXPECT_EQ(map().marker()->rect().x, 33);
    EXPECT_EQ(map().marker()->rect().y, 372);
}

TEST_F(RouteFlowTest, EnteringTheMapSetsUpItsItems)
{
    struct Case {
        int32_t stage;
        bool finishedButton;
        bool marker;
    };
    // At stage 75 the route is finished: the button at place 89 appears and the marker goes, the
    // reverse of the two stages before it.
    const Case cases[] = {
        { 5, false, true },
        { 40, false, true },
        { 75, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        makeApplication();
        // startAt is not used, as the map is entered at once, without waiting for the stage's own
        // fade-in.
        ASSERT_TRUE(m_app->openRouteStage(c.stage));
        m_app->setMode(Map);
        ASSERT_EQ(m_app->currentMode, Map);
        EXPECT_EQ(map().childAt(89)->hasFlags(FlagsVisible), c.finishedButton);
        EXPECT_EQ(map().marker()->hasFlags(FlagRender), c.marker);
        // Without a first visit the story stays hidden.
        EXPECT_FALSE(map().childAt(79)->hasFlags(FlagRender));
        for (int32_t line = 81; line <= 86; ++line)
            EXPECT_FALSE(map().childAt(line)->hasFlags(FlagRender)) << line;
        // The dots of every stage reached, at once.
        EXPECT_EQ(map().childAt(std::min(c.stage, 75))->hasFlags(FlagRender), true);
        // Place 76, after the last dot, is the marker, so stage 75 has no next dot that should be
        // hidden.
        if (c.stage < 75) {
            EXPECT_FALSE(map().childAt(c.stage + 1)->hasFlags(FlagRender));
        }
    }
}

// The end of the game's The Map button disables the finished map's play button; a new game
// started afterwards gives it back, so the new journey can leave the map.
TEST_F(RouteFlowTest, ANewGameAfterTheFinishedMapPlaysFromTheMap)
{
    ASSERT_TRUE(m_app->openRouteStage(75));
    m_app->setMode(Map);
    auto* play = kindCast<Button>(map().childAt(88));
    ASSERT_NE(play, nullptr);
    m_app->executeCommand(251);
    EXPECT_EQ(play->state(), 4) << "nothing is left to play on the finished route";
    m_app->executeCommand(252);
    m_app->executeCommand(253);
    ASSERT_EQ(m_app->stage(), 0);
    EXPECT_EQ(play->state(), 0);
}

}
