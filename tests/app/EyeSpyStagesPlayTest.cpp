// The eye spy stages played in the running Application on the real data pack: each of the
// three scenes is opened as its stage of the route and played through a whole visit by
// pressing every listed object at the opaque pixel of its picture nearest its middle, as
// a player's mouse would. The frames advance exactly 33 ms each.

#include "PackGameFixture.h"
#include "adventure/EyeSpyFixtures.h"

#include "adventure/AllButton.h"
#include "adventure/CollectedClueDialog.h"
#include "adventure/EyeSpyAnimation.h"
#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpyImage.h"
#include "adventure/EyeSpyOk.h"
#include "adventure/EyeSpyPlaylist.h"
#include "adventure/EyeSpySet.h"
#include "adventure/PauseButton.h"
#include "adventure/StageCompleteTexts.h"
#include "adventure/StageRoute.h"
#include "app/EyeSpyCommands.h"
#include "app/EyeSpyScreen.h"
#include "app/FaderCommandTable.h"
#include "platform/PngWriter.h"
#include "platform/Surface.h"
#include "xui/Button.h"
#include "xui/Dialog.h"
#include "xui/Finder.h"
#include "xui/Label.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

std::vector<Button*> panelButtons(EyeSpyArea& area)
{
    std::vector<Button*> buttons;
    auto* panel = static_cast<Container*>(area.childAt(0));
    for (Widget* child : panel->children()) {
        if (auto* button = kindCast<Button>(child))
            buttons.push_back(button);
    }
    return buttons;
}

class EyeSpyStagesPlay : public PackGameTest {
protected:
    void SetUp() override
    {
        PackGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_area = m_app->elements().eyeSpyArea;
        ASSERT_TRUE(m_area);
    }

    bool settled() { return framesUntil([&] { return !m_app->transition().running(); }, 400); }

    // The scene of the current stage is on the screen and takes presses.
    void expectSceneReady(int32_t stage)
    {
        ASSERT_TRUE(settled());
        ASSERT_EQ(m_app->currentMode, EyeSpy);
        EXPECT_EQ(m_app->stage(), stage);
        EXPECT_EQ(m_area->sceneNumber(), eyeSpySceneNumber(stage));
        EXPECT_EQ(m_app->stageFlow().currentScene().name(), eyeSpyFileName(stage));
        ASSERT_TRUE(m_area->playlist());
        EXPECT_TRUE(m_area->scenePicture()) << "the scene's picture stands in the panel";
        EXPECT_TRUE(m_area->hasFlags(FlagsVisible));
    }

    // Presses every object of the page in turn and lets it fly off. Returns the names the
    // page showed at its start; `entries` gains the found list's expected entries.
    std::vector<std::string> playPage(std::vector<std::string>& entries)
    {
        std::vector<std::string> shown;
        const std::vector<EyeSpySet*> page = m_area->playlist()->pageSets();
        EXPECT_EQ(page.size(), 6u);
        const std::string number = " (" + std::to_string(m_area->sceneNumber()) + ")";
        for (EyeSpySet* set : page) {
            shown.push_back(set->shownName());
            for (EyeSpyImage* object : set->objects()) {
                int x = 0, y = 0;
                EXPECT_TRUE(visibleCentre(*object, x, y)) << set->shownName();
                entries.push_back(set->shownName() + number);
                m_app->dispatchInput(press(x, y));
                m_app->dispatchInput(release(x, y));
                EXPECT_TRUE(object->isFound()) << set->shownName() << " at " << x << "," << y
                                               << (m_app->transition().running() ? " during a fade" : "");
                // The profile has the entry at once, before the object has flown off.
                EXPECT_EQ(m_app->foundList(), entries);
                EXPECT_TRUE(framesUntil([&] { return object->isGone(); }, 200)) << set->shownName();
            }
        }
        return shown;
    }

    // After the page: the clue dialog comes up with the stage's clue and its picture.
    void expectClue(int32_t stage)
    {
        CollectedClueDialog* dialog = m_app->elements().collectedClueDialog;
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(framesUntil([&] { return m_app->stepCode() == 14 || m_app->routeHooks().clueFoundArmed(); }, 100))
            << "no clue dialog at stage " << stage;
        EXPECT_EQ(m_area->playlist()->pageCount(), 0);
        EXPECT_FALSE(m_area->hasFlags(FlagUpdate)) << "the scene stops while the clue is shown";
        ASSERT_TRUE(dialog->label());
        EXPECT_EQ(dialog->label()->caption(), collectedClueLine(clueNumberOfStage(stage)));
        auto* content = static_cast<Container*>(dialog->content());
        EXPECT_EQ(m_app->pictureFader().picture(), content->childAt(clueNumberOfStage(stage)));
        // The clue comes up and the dialog's buttons fade in before the player goes on.
        EXPECT_TRUE(framesUntil([&] {
            return !m_app->routeHooks().clueFoundArmed() && !m_app->pictureFader().armed()
                && !m_app->transition().running();
        }, 600));
    }

    EyeSpyArea* m_area { nullptr };
};

// QUILLORY_ROUTE_SHOTS names a folder for pictures of the screens as this run reaches them,
// for looking at; without it nothing is written.
void shootRoute(const Surface& screen, const char* name)
{
    const char* folder = std::getenv("QUILLORY_ROUTE_SHOTS");
    if (folder && *folder)
        writePng(screen.surface(), std::string(folder) + "/" + name);
}

TEST_F(EyeSpyStagesPlay, EachSceneIsPlayedThroughAVisitToItsClue)
{
    for (int32_t stage : { 3, 9, 15 }) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // Each stage opens from the map, as the route's play button opens it.
        ASSERT_TRUE(settled());
        m_app->setMode(Map);
        ASSERT_TRUE(m_app->openRouteStage(stage));
        expectSceneReady(stage);
        EXPECT_TRUE(m_app->foundList().empty()) << "a fresh profile has found nothing";
        std::vector<std::string> entries;
        playPage(entries);
        EXPECT_EQ(m_area->foundList(), entries);
        EXPECT_EQ(m_app->foundList(), entries);
        expectClue(stage);
        if (stage == 3) {
            frames(75);
            shootRoute(m_canvas, "route-collected-clue.png");
        }
        // The dialog's button, clicked: on to the map and the next stage.
        auto* content = static_cast<Container*>(m_app->elements().collectedClueDialog->content());
        auto* button = Finder::findFirst<AllButton>(content);
        ASSERT_TRUE(button);
        clickCentreOf(*button, 0);
        EXPECT_TRUE(framesUntil([&] { return m_app->currentMode == Map && m_app->stage() == stage + 1; }, 400))
            << "the clue's button did not lead on to the map";
    }
}

TEST_F(EyeSpyStagesPlay, FourVisitsOfOneSceneShowFourDifferentPages)
{
    // The four stages of the second scene; the found list carries from visit to visit.
    ASSERT_TRUE(m_app->openRouteStage(3));
    std::set<std::string> seen;
    std::vector<std::string> entries;
    for (int32_t stage : { 3, 21, 39, 59 }) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        if (stage != 3) {
            ASSERT_TRUE(settled());
            m_app->setMode(Map);
            m_app->loadStage(stage);
            ASSERT_TRUE(settled());
            m_app->setMode(CardGame);
        }
        expectSceneReady(stage);
        EXPECT_EQ(m_app->foundList(), entries);
        for (const std::string& name : playPage(entries))
            EXPECT_TRUE(seen.insert(name).second) << name << " was offered again";
        EXPECT_EQ(m_app->foundList(), entries);
        expectClue(stage);
        // The clue's button closes the dialog, which stands over the scene until then.
        auto* content = static_cast<Container*>(m_app->elements().collectedClueDialog->content());
        auto* button = Finder::findFirst<AllButton>(content);
        ASSERT_TRUE(button);
        clickCentreOf(*button, 0);
        ASSERT_TRUE(framesUntil([&] { return m_app->currentMode == Map; }, 400));
    }
    EXPECT_EQ(seen.size(), 24u);
}

// With every set of the scene played (the player left visits half done), the visit offers
// the scene's sets again instead of an empty page that could never be finished.
TEST_F(EyeSpyStagesPlay, ASceneWithEverySetPlayedOffersItsSetsAgain)
{
    ASSERT_TRUE(m_app->openRouteStage(3));
    ASSERT_TRUE(settled());
    std::vector<std::string> everything;
    for (Widget* child : m_area->playlist()->children())
        everything.push_back(m_area->foundEntry(*static_cast<EyeSpySet*>(child)));
    m_app->setMode(Map);
    m_app->setFoundList(everything);
    m_app->loadStage(21);
    ASSERT_TRUE(settled());
    m_app->setMode(CardGame);
    expectSceneReady(21);
    EXPECT_EQ(m_area->playlist()->pageCount(), 6);
    std::vector<std::string> entries = everything;
    playPage(entries);
    expectClue(21);
}

// Leaving a scene while an object is still in flight and its found effect still runs
// leaves nothing of the scene in the eye spy screen; the next scene plays as usual.
// The scene's main menu button asks first; its Main Menu answer leaves for the main menu.
TEST_F(EyeSpyStagesPlay, TheLeaveQuestionLeadsToTheMainMenu)
{
    ASSERT_TRUE(m_app->openRouteStage(3));
    expectSceneReady(3);
    m_app->askToLeave();
    Dialog* question = m_app->elements().leaveEyeSpyDialog;
    ASSERT_TRUE(question && question->content());
    ASSERT_TRUE(framesUntil([&] { return question->content()->hasFlags(FlagRender) && !m_app->transition().running(); }, 100));
    auto* yes = Finder::findFirst<EyeSpyOk>(question->content());
    ASSERT_TRUE(yes);
    clickCentreOf(*yes, 0);
    EXPECT_TRUE(framesUntil([&] { return m_app->currentMode == MainMenu && !m_app->transition().running(); }, 300));
    EXPECT_FALSE(m_app->elements().eyeSpyArea->hasFlags(FlagRender));
}

// The scene's menu and its pause cover lie over the picture, and the area is offered each
// press before them: the menu's Main Menu button, clicked, still asks to leave and its
// answer leads to the main menu; a click on the pause cover in the middle of the picture
// gives the scene back without finding or missing anything.
TEST_F(EyeSpyStagesPlay, TheMenuAndThePauseCoverOverTheSceneAnswerThePointer)
{
    ASSERT_TRUE(m_app->openRouteStage(3));
    expectSceneReady(3);
    // The panel with the scene, the list and the buttons.
    Widget* panel = m_area->childAt(0);
    auto* pause = Finder::findFirst<PauseButton>(m_area);
    ASSERT_TRUE(pause);
    clickCentreOf(*pause);
    ASSERT_TRUE(framesUntil([&] { return !panel->hasFlags(FlagEvents); }, 10)) << "the pause cover did not come";
    ASSERT_TRUE(settled());
    const size_t effects = m_area->effects().size();
    clickCentreOf(*m_area->scenePicture());
    EXPECT_TRUE(framesUntil([&] { return panel->hasFlags(FlagEvents); }, 10)) << "the press on the cover did not give the scene back";
    EXPECT_EQ(m_area->effects().size(), effects) << "the press reached the scene under the cover";
    EXPECT_TRUE(m_app->foundList().empty());

    // The bar's Menu opens the eye spy menu, dialog #20, which lies over the picture.
    constexpr int ShowEyeSpyMenu = 65;
    AllButton* menu = nullptr;
    for (Element* found : Finder::findAll(m_area, AllButton::Kind)) {
        if (static_cast<AllButton*>(found)->command() == ShowEyeSpyMenu)
            menu = static_cast<AllButton*>(found);
    }
    Widget* menuPanel = m_app->elements().dialogs[20]->content();
    ASSERT_TRUE(menu && menuPanel);
    AllButton* leave = nullptr;
    for (Element* found : Finder::findAll(menuPanel, AllButton::Kind)) {
        if (static_cast<AllButton*>(found)->command() == 80)
            leave = static_cast<AllButton*>(found);
    }
    ASSERT_TRUE(leave);
    ASSERT_TRUE(menuPanel->getBounds(Space::World).intersects(m_area->scenePicture()->getBounds(Space::World)));
    ASSERT_TRUE(settled());
    clickCentreOf(*menu);
    ASSERT_TRUE(framesUntil([&] { return menuPanel->hasFlags(FlagsVisible) && !m_app->transition().running(); }, 60))
        << "the menu did not open";
    ASSERT_TRUE(settled());
    clickCentreOf(*leave);
    Dialog* question = m_app->elements().leaveEyeSpyDialog;
    ASSERT_TRUE(question && question->content());
    ASSERT_TRUE(framesUntil([&] { return question->content()->hasFlags(FlagRender); }, 100))
        << "the menu's Main Menu button did not ask to leave";
    ASSERT_TRUE(settled());
    auto* yes = Finder::findFirst<EyeSpyOk>(question->content());
    ASSERT_TRUE(yes);
    clickCentreOf(*yes, 0);
    EXPECT_TRUE(framesUntil([&] { return m_app->currentMode == MainMenu && !m_app->transition().running(); }, 300));
}

TEST_F(EyeSpyStagesPlay, LeavingMidFlightLeavesNothingOfTheScene)
{
    ASSERT_TRUE(m_app->openRouteStage(9));
    ASSERT_TRUE(settled());
    EyeSpyAnimation* hint = m_area->hintAnimation();
    EyeSpyAnimation* miss = m_area->missEffect();
    EyeSpyImage* object = m_area->playlist()->pageSet(0)->objects()[0];
    int x = 0, y = 0;
    ASSERT_TRUE(visibleCentre(*object, x, y));
    m_app->dispatchInput(press(x, y));
    frames(3);
    ASSERT_EQ(object->parent(), m_area) << "a found object flies above the scene";
    ASSERT_FALSE(m_area->effects().empty());
    const int32_t childrenBefore = m_area->count() - 1;

    m_app->setMode(Map);
    m_app->loadStage(15);
    EXPECT_EQ(m_area->count(), childrenBefore) << "the object went home with its scene";
    ASSERT_TRUE(m_area->foundEffect());
    EXPECT_EQ(m_area->foundEffect()->parent(), m_area->sceneContainer()) << "the new scene's found effect";
    for (EyeSpyAnimation* effect : m_area->effects())
        EXPECT_FALSE(effect->hasFlags(FlagRender));
    EXPECT_EQ(m_area->hintAnimation(), hint);
    EXPECT_EQ(m_area->missEffect(), miss);

    ASSERT_TRUE(settled());
    m_app->setMode(CardGame);
    expectSceneReady(15);
    EXPECT_TRUE(m_area->effects().empty()) << "stopped effects are dropped with the next frame";
    std::vector<std::string> entries = m_app->foundList();
    playPage(entries);
    expectClue(15);
}

bool allButtonsIn(EyeSpyArea& area, int state)
{
    const std::vector<Button*> buttons = panelButtons(area);
    for (Button* button : buttons) {
        if (button->state() != state)
            return false;
    }
    return !buttons.empty();
}

// Thirty seconds without a press in the picture disable the buttons for the idle notice,
// once per visit; command 229 closes it and gives them back. With automatic hints off no
// notice comes at all.
TEST_F(EyeSpyStagesPlay, IdleNoticeComesOncePerVisitAndNotWithAutomaticHintsOff)
{
    const int thirtySeconds = static_cast<int>(30.0f / FrameSeconds) + 2;
    ASSERT_TRUE(m_app->openRouteStage(3));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(allButtonsIn(*m_area, EyeSpyButtonsNormal));
    frames(thirtySeconds - 40);
    EXPECT_TRUE(allButtonsIn(*m_area, EyeSpyButtonsNormal)) << "too early for the notice";
    ASSERT_TRUE(framesUntil([&] { return allButtonsIn(*m_area, EyeSpyButtonsDisabled); }, 80));
    m_app->executeCommand(229);
    EXPECT_TRUE(allButtonsIn(*m_area, EyeSpyButtonsNormal));
    frames(thirtySeconds);
    EXPECT_TRUE(allButtonsIn(*m_area, EyeSpyButtonsNormal)) << "the notice comes once per visit";

    m_app->options().autoHints = false;
    m_app->setMode(Map);
    m_app->loadStage(21);
    ASSERT_TRUE(settled());
    m_app->setMode(CardGame);
    ASSERT_TRUE(settled());
    frames(thirtySeconds * 2);
    EXPECT_TRUE(allButtonsIn(*m_area, EyeSpyButtonsNormal)) << "no notice with automatic hints off";
}

// The first visit of a player who has not seen the help: the fader's command holds the
// scene and disables its buttons, once; command 234 gives both back.
TEST_F(EyeSpyStagesPlay, FirstVisitHelpHoldsTheSceneOnce)
{
    ASSERT_TRUE(m_app->firstVisitFlags().eyeSpy);
    m_app->loadStage(3);
    m_app->setMode(Map);
    ASSERT_TRUE(settled());
    m_app->setMode(CardGame);
    ASSERT_TRUE(settled());
    ASSERT_EQ(m_app->currentMode, EyeSpy);
    EXPECT_FALSE(m_app->firstVisitFlags().eyeSpy);
    EXPECT_FALSE(m_area->hasFlags(FlagUpdate));
    EXPECT_TRUE(allButtonsIn(*m_area, EyeSpyButtonsDisabled));
    m_app->executeCommand(234);
    EXPECT_TRUE(m_area->hasFlags(FlagUpdate));
    EXPECT_TRUE(allButtonsIn(*m_area, EyeSpyButtonsNormal));

    // Fader command 163 again: the help has been shown, so nothing is held.
    m_app->executeFaderCommand(FaderCommandEyeSpyFirstVisit);
    EXPECT_TRUE(m_area->hasFlags(FlagUpdate));
    EXPECT_TRUE(allButtonsIn(*m_area, EyeSpyButtonsNormal));
}

// The visit's label names the clue of its stage.
TEST(EyeSpyScreenCaption, NamesTheStagesClue)
{
    struct Case {
        int32_t stage;
        const char* caption;
    };
    const Case cases[] = {
        { 3, "Find these objects to collect your 1st clue." },
        { 9, "Find these objects to collect your 2nd clue." },
        { 59, "Find these objects to collect your 10th clue." },
        { 74, "Find these objects to collect your final clue." },
        // A stage that is no eye spy stage gets the words alone.
        { 4, "Find these objects to collect your" },
        { 75, "Find these objects to collect your" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(findObjectsCaption(c.stage), c.caption) << c.stage;
}

}
