// The numbered commands, fader commands and dialog steps over a small environment with the
// 38 numbered dialogs: what each shows, hides and freezes, which step it leaves for the end
// of its fade and what that step does; the chains a player follows most through the
// running frames; and losing and regaining the foreground in every screen mode.

#include "adventure/GameDialog.h"
#include "app/Application.h"
#include "app/FaderCommandTable.h"
#include "cards/CardBoard.h"
#include "platform/AudioFixtures.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Button.h"
#include "xui/Clock.h"
#include "xui/Container.h"
#include "xui/EditBox.h"
#include "xui/ElementClass.h"
#include "xui/Frame.h"
#include "xui/Label.h"
#include "xui/RadioButton.h"
#include "xui/ScreenFader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

constexpr float FrameSeconds = 0.033f;

// Stand-ins for the menu classes while the game list has none of its own: a numbered dialog
// that freezes what it covers and shows its content, the main menu screen and a pause
// button that counts its clicks.
class StandInDialog : public GameDialog {
public:
    StandInDialog()
        : GameDialog(131)
    {
    }
    bool isKindOf(ElementKind kind) const override { return kind == 131 || GameDialog::isKindOf(kind); }
    void onShow(int) override { showOverUnderlying(); }
    void onHide(int) override { restoreUnderlying(); }
};

class StandInMainMenu : public Container {
public:
    StandInMainMenu()
        : Container(137)
    {
    }
    bool isKindOf(ElementKind kind) const override { return kind == 137 || Container::isKindOf(kind); }
};

int g_pauseClicks = 0;

class StandInPauseButton : public Button {
public:
    StandInPauseButton()
        : Button(146)
    {
    }
    bool isKindOf(ElementKind kind) const override { return kind == 146 || Button::isKindOf(kind); }
    void onClick() override { ++g_pauseClicks; }
};

class StandInMenuButton : public Button {
public:
    StandInMenuButton()
        : Button(143)
    {
    }
    bool isKindOf(ElementKind kind) const override { return kind == 143 || Button::isKindOf(kind); }
};

const ElementClass DialogClass { "kx", "leavedialog", 131, createElement<StandInDialog>, GameDialog::applyDialogAttributes };
const ElementClass MainMenuClass { "kx", "mainmenu", 137, createElement<StandInMainMenu> };
const ElementClass PauseButtonClass { "kx", "pausebutton", 146, createElement<StandInPauseButton> };
const ElementClass MenuButtonClass { "kx", "menubutton", 143, createElement<StandInMenuButton> };

// The game's list, with a stand-in for each of these tags that it does not know yet.
std::vector<const ElementClass*> classesWithStandIns()
{
    std::vector<const ElementClass*> classes = gameElementClasses();
    for (const ElementClass* standIn : { &DialogClass, &MainMenuClass, &PauseButtonClass, &MenuButtonClass }) {
        bool known = false;
        for (const ElementClass* entry : classes)
            known = known || (std::strcmp(entry->prefix, "kx") == 0 && std::strcmp(entry->tag, standIn->tag) == 0);
        if (!known)
            classes.push_back(standIn);
    }
    return classes;
}

// Whether the game's list lacks the tag of `standIn`, so that the tests use the stand-in.
bool usesStandIn(const ElementClass& standIn)
{
    for (const ElementClass* entry : gameElementClasses()) {
        if (std::strcmp(entry->prefix, "kx") == 0 && std::strcmp(entry->tag, standIn.tag) == 0)
            return false;
    }
    return true;
}

bool shown(const Element* element)
{
    return element && element->hasFlags(FlagUpdate | FlagRender | FlagEvents);
}

bool frozen(const Element* element)
{
    return element && element->hasFlags(FlagRender) && !element->hasFlags(FlagUpdate)
        && !element->hasFlags(FlagEvents);
}

class CommandsTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        m_previous = &gameElementClasses();
        m_classes = classesWithStandIns();
        installGameElementClasses(m_classes);
        ASSERT_TRUE(ResourceLibrary::instance().open(std::string(QUILLORY_FIXTURES) + "/commands"));
        makeApplication();
    }

    // A new game over the same environment, for each case of a table.
    void makeApplication()
    {
        m_app.reset();
        m_app = std::make_unique<Application>();
        m_app->setProfileUse(ProfileUse::None);
        m_app->initialise();
        for (int n = 0; n < EnvironmentElements::DialogCount; ++n)
            ASSERT_NE(dialog(n), nullptr) << n;
        ASSERT_NE(m_app->elements().mainMenu, nullptr);
        ASSERT_NE(m_app->elements().frames[4], nullptr);
        g_pauseClicks = 0;
    }

    void TearDown() override
    {
        m_app.reset();
        ResourceLibrary::instance().close();
        installGameElementClasses(*m_previous);
        AudioTest::TearDown();
    }

    static void showWidget(Element* element)
    {
        if (element)
            element->setFlags(FlagUpdate | FlagRender | FlagEvents, true);
    }
    static void hideWidget(Element* element)
    {
        if (element)
            element->clearFlags(FlagUpdate | FlagRender | FlagEvents);
    }
    void hideDialogNow(int n) { dialog(n)->onHide(0); }

    Dialog* dialog(int n) const { return m_app->elements().dialogs[size_t(n)]; }
    Widget* content(int n) const { return dialog(n)->content(); }
    Widget* item(int n, int i) const { return static_cast<Container*>(content(n))->childAt(i); }
    Frame* frame(int n) const { return m_app->elements().frames[size_t(n)]; }

    // Lets the running fade end, running the step it leaves behind.
    void fadesOver()
    {
        for (int n = 0; n < 400 && m_app->transition().running(); ++n)
            m_app->update(m_screen, FrameSeconds);
        ASSERT_FALSE(m_app->transition().running());
    }

    std::unique_ptr<Application> m_app;
    Surface m_screen { Surface::createCanvas(800, 600) };
    const std::vector<const ElementClass*>* m_previous { nullptr };
    std::vector<const ElementClass*> m_classes;
};

// Each command with the dialog it shows or hides, the step it leaves for its fade's end and
// the dialog shown once that step has run.
TEST_F(CommandsTest, CommandsMoveBetweenTheirDialogs)
{
    struct Case {
        int command;
        int before;      // shown first, as the command's button sits in it; -1 none
        int hidden;      // hidden by the command; -1 none
        int shownNow;    // shown by the command at once (page or fade); -1 none
        int32_t step;    // the step code left; -1 not checked
        int shownAfter;  // shown once the fade and its step are over; -1 none
    };
    const Case cases[] = {
        { 15, -1, -1, 10, -1, -1 }, { 16, -1, -1, 9, -1, -1 }, { 17, -1, -1, 11, -1, -1 },
        { 18, -1, -1, 10, -1, -1 }, { 19, -1, -1, 12, -1, -1 }, { 20, -1, -1, 11, -1, -1 },
        { 21, -1, -1, 6, -1, -1 }, { 22, -1, -1, 5, -1, -1 }, { 23, -1, -1, 7, -1, -1 },
        { 24, -1, -1, 6, -1, -1 }, { 25, -1, -1, 8, -1, -1 }, { 26, -1, -1, 7, -1, -1 },
        { 27, -1, -1, 34, -1, -1 }, { 28, -1, -1, 8, -1, -1 }, { 29, -1, -1, 35, -1, -1 },
        { 45, -1, -1, 34, -1, -1 }, { 91, -1, -1, 23, -1, -1 }, { 92, -1, -1, 22, -1, -1 },
        { 93, -1, -1, 24, -1, -1 }, { 94, -1, -1, 23, -1, -1 }, { 95, -1, -1, 25, -1, -1 },
        { 96, -1, -1, 24, -1, -1 },
        { 32, 33, 33, -1, 12, 27 }, { 33, 27, 27, -1, 35, 33 }, { 34, 20, 20, -1, 1, 28 },
        { 35, 28, 28, -1, 36, 20 }, { 37, 27, 27, -1, -1, -1 }, { 38, 28, 28, -1, -1, -1 },
        { 39, 27, 27, -1, 9, 33 }, { 220, 28, 28, -1, 2, 20 },
        { 65, -1, -1, 20, -1, -1 }, { 70, 33, 33, -1, 10, 21 }, { 71, 20, 20, -1, 4, 26 },
        { 75, 26, 26, -1, 2, 20 }, { 76, 21, 21, -1, 9, 33 }, { 77, 21, 21, -1, 9, 33 },
        { 80, 20, 20, -1, 7, -1 }, { 81, 33, 33, -1, 8, 0 }, { 154, -1, -1, 33, -1, -1 },
        { 200, -1, -1, 9, 16, -1 },
        { 201, 9, 9, -1, -1, -1 }, { 202, 10, 10, -1, -1, -1 }, { 203, 11, 11, -1, -1, -1 },
        { 204, 12, 12, -1, -1, -1 }, { 214, 12, 12, -1, -1, -1 },
        { 205, 22, 22, -1, 2, 20 }, { 206, 23, 23, -1, 2, 20 }, { 207, 24, 24, -1, 2, 20 },
        { 208, 25, 25, -1, 2, 20 }, { 209, 20, 20, -1, 5, 22 },
        { 210, 5, 5, -1, 9, 33 }, { 211, 6, 6, -1, 9, 33 }, { 212, 7, 7, -1, 9, 33 },
        { 213, 8, 8, -1, 9, 33 }, { 216, 34, 34, -1, 9, 33 }, { 217, 35, 35, -1, 9, 33 },
        { 215, 20, 20, -1, -1, -1 }, { 221, 26, 26, -1, 2, 20 },
        { 224, 33, 33, -1, 13, 5 }, { 225, 33, 33, -1, -1, -1 }, { 226, 0, 0, -1, 9, 33 },
        { 228, 33, 33, -1, -1, -1 }, { 229, 32, 32, -1, -1, -1 },
        { 230, 31, 31, -1, 24, -1 }, { 231, 29, 29, -1, 26, -1 }, { 232, 30, 30, -1, 28, -1 },
        { 233, 14, 14, -1, -1, -1 }, { 234, 15, 15, -1, -1, -1 },
        { 235, 18, 18, -1, -1, -1 }, { 236, 16, 16, -1, -1, -1 }, { 237, 17, 17, -1, -1, -1 },
        { 251, 36, 36, -1, -1, -1 }, { 252, -1, -1, 37, -1, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.command));
        makeApplication();
        if (c.before >= 0)
            dialog(c.before)->onShow(0);
        m_app->setStepCode(-1);
        m_app->executeCommand(c.command);
        if (c.hidden >= 0) {
            EXPECT_FALSE(content(c.hidden)->hasFlags(FlagEvents));
        }
        if (c.step >= 0) {
            EXPECT_EQ(m_app->stepCode(), c.step);
        }
        // A fade holds its element out of the tree until it ends.
        fadesOver();
        if (c.shownNow >= 0) {
            EXPECT_TRUE(shown(content(c.shownNow)));
        }
        if (c.shownAfter >= 0) {
            EXPECT_TRUE(shown(content(c.shownAfter)));
        }
    }
}

TEST_F(CommandsTest, MenuStepsFreezeTheMenuBehindTheNextDialog)
{
    struct Case {
        int32_t step;
        int menu;
        int shownDialog;
        int frameOn;
    };
    const Case cases[] = {
        { 1, 20, 28, -1 }, { 3, 20, 22, -1 }, { 4, 20, 26, -1 }, { 5, 20, 22, 3 },
        { 8, 33, 0, -1 }, { 10, 33, 21, -1 }, { 12, 33, 27, -1 }, { 13, 33, 5, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // The menu's content covers the screen of its dialog; its underlying is the screen.
        Widget* covered = dialog(c.menu)->underlying();
        ASSERT_NE(covered, nullptr);
        showWidget(covered);
        m_app->setStepCode(c.step);
        m_app->continueSequence();
        EXPECT_TRUE(frozen(covered));
        if (c.frameOn >= 0) {
            EXPECT_TRUE(frame(c.frameOn)->hasFlags(FlagRender));
        }
        fadesOver();
        EXPECT_TRUE(shown(content(c.shownDialog)));
        hideDialogNow(c.shownDialog);
    }
}

TEST_F(CommandsTest, FramesFollowThePagesTheyStandBehind)
{
    frame(0)->setFlags(FlagRender, true);
    m_app->executeCommand(201);
    EXPECT_FALSE(frame(0)->hasFlags(FlagRender));
    frame(1)->setFlags(FlagRender, true);
    dialog(5)->onShow(0);
    m_app->executeCommand(210);
    EXPECT_FALSE(frame(1)->hasFlags(FlagRender));
    fadesOver();
    frame(3)->setFlags(FlagRender, true);
    dialog(22)->onShow(0);
    m_app->executeCommand(205);
    EXPECT_FALSE(frame(3)->hasFlags(FlagRender));
    fadesOver();
    m_app->executeCommand(200);
    fadesOver();
    EXPECT_TRUE(frame(0)->hasFlags(FlagRender)) << "step 16 switches the main menu's frame on";
}

TEST_F(CommandsTest, TheNewPlayerNameIsCheckedBeforeAPlayerIsMade)
{
    EditBox* box = m_app->elements().playerNameBox;
    ASSERT_NE(box, nullptr);
    struct Case {
        const char* name;
        bool takenShown;
        bool emptyShown;
    };
    // A name of spaces is empty, not taken; without a save folder nobody is ever created,
    // so only the messages are checked here.
    const Case cases[] = { { "", false, true }, { "   ", false, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("name '") + c.name + "'");
        showWidget(item(1, 19));
        box->setText(c.name);
        m_app->executeCommand(1);
        EXPECT_EQ(shown(item(1, 19)), c.takenShown);
        EXPECT_EQ(shown(item(1, 20)), c.emptyShown);
        EXPECT_FALSE(m_app->hasCurrentPlayer());
    }
}

TEST_F(CommandsTest, PlayerListCommandsSetItsButtonsAndItems)
{
    // The list's first row creates a player: there is nobody to delete.
    m_app->executeCommand(2);
    EXPECT_FALSE(shown(content(3)));
    m_app->executeCommand(6);
    EXPECT_TRUE(m_app->playerListFromMainMenu());
    EXPECT_FALSE(shown(item(2, 24)));
    EXPECT_FALSE(shown(item(2, 29)));
    fadesOver();
    EXPECT_TRUE(shown(content(2)));
    EXPECT_TRUE(frame(0)->hasFlags(FlagRender));
    auto* button = static_cast<Button*>(item(2, 2));
    button->setState(4);
    m_app->executeCommand(8);
    EXPECT_EQ(button->state(), 0);
    EXPECT_FLOAT_EQ(button->captionAlpha(), 1.0f);
    m_app->executeCommand(4);
    EXPECT_FALSE(frame(0)->hasFlags(FlagRender));
    // Opening the options without a player asks for a name first.
    fadesOver();
    m_app->executeCommand(30);
    EXPECT_FALSE(m_app->playerListFromMainMenu());
    fadesOver();
    EXPECT_TRUE(shown(content(1)));
}

TEST_F(CommandsTest, NewGameQuestionNamesNobodyWithoutAPlayer)
{
    m_app->executeCommand(252);
    EXPECT_EQ(static_cast<Label*>(item(37, 15))->caption(), "\"\"");
    fadesOver();
    EXPECT_TRUE(shown(content(37)));
}

TEST_F(CommandsTest, LevelChoicesAndCardDesignReadTheirRadioButtons)
{
    auto* choice = static_cast<RadioButton*>(item(21, 2));
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(choice->isKindOf(RadioButton::Kind));
    // The design the cards already wear changes nothing; a design the document lacks is
    // refused rather than leaving the cards without pictures.
    choice->select(0);
    m_app->executeCommand(76);
    EXPECT_EQ(m_app->cardSetNumber(), 0);
    fadesOver();
    choice->select(2);
    m_app->executeCommand(76);
    EXPECT_EQ(m_app->cardSetNumber(), 0);
}

TEST_F(CommandsTest, FaderCommandsEnterTheMainMenuAgainAndClear)
{
    m_app->setMode(MainMenu);
    fadesOver();
    hideWidget(m_app->elements().mainMenu);
    showWidget(m_app->elements().levelArea);
    m_app->elements().screenFader->setCommand(162);
    m_app->executeFaderCommand(162);
    EXPECT_TRUE(shown(m_app->elements().mainMenu));
    EXPECT_FALSE(shown(m_app->elements().levelArea));
    EXPECT_EQ(m_app->elements().screenFader->command(), 0);
    const auto* welcome = static_cast<Label*>(m_app->elements().mainMenu->childAt(0));
    const auto* subtitle = static_cast<Label*>(m_app->elements().mainMenu->childAt(1));
    EXPECT_EQ(welcome->caption(), "Welcome");
    EXPECT_EQ(subtitle->caption(), "Collect Clues to Find Your Way Home");
}

TEST_F(CommandsTest, AskingToLeaveShowsTheQuestionAtOnceOnlyInAStage)
{
    struct Case {
        AppMode mode;
        bool boardQuestion;
    };
    for (const Case& c : { Case { MainMenu, false }, Case { Map, false }, Case { CardGame, true } }) {
        SCOPED_TRACE(int(c.mode));
        hideDialogNow(0);
        m_app->currentMode = c.mode;
        m_app->askToLeave();
        EXPECT_EQ(shown(content(0)), c.boardQuestion);
        EXPECT_FALSE(m_app->transition().running());
    }
}

TEST_F(CommandsTest, PauseAndResumeHoldTheBoardAndTheHint)
{
    m_app->currentMode = CardGame;
    Clock* clock = m_app->elements().clock;
    ASSERT_NE(clock, nullptr);
    m_app->autoHint().arm();
    m_app->pauseGame(true);
    EXPECT_TRUE(m_app->gamePause().pausedByFocus());
    EXPECT_FALSE(m_app->autoHint().armed());
    EXPECT_FALSE(m_app->elements().cardBoard->hasFlags(FlagUpdate));
    m_app->resumeGame();
    EXPECT_FALSE(m_app->gamePause().pausedByFocus());
    EXPECT_TRUE(m_app->autoHint().armed());
    EXPECT_TRUE(m_app->elements().levelArea->hasFlags(FlagUpdate));
}

TEST_F(CommandsTest, LosingTheForegroundPausesWhatEachModeRuns)
{
    struct Case {
        AppMode mode;
        bool dialogOpen;
        int pauseClicks;
        bool pausedByFocus;
        bool focusLost;
    };
    const Case cases[] = {
        { Startup, false, 0, false, true },
        { MainMenu, false, 0, false, false },
        { Map, false, 0, false, false },
        // A card board with no dialog open opens its pause panel and stays paused.
        { CardGame, false, 1, true, false },
        // With a dialog over the board only the music pauses.
        { CardGame, true, 0, false, false },
        // Without an eye spy screen only the music pauses.
        { EyeSpy, false, 0, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.mode)) + (c.dialogOpen ? " with a dialog" : ""));
        makeApplication();
        g_pauseClicks = 0;
        m_app->currentMode = c.mode;
        showWidget(m_app->elements().levelArea);
        showWidget(m_app->elements().levelButtonBar);
        if (c.dialogOpen)
            m_app->elements().levelButtonBar->clearFlags(FlagEvents);
        m_app->autoHint().arm();
        m_app->onFocusLost();
        // The stand-in counts its clicks; the game's own pause button shows its click as the
        // pause that the next line checks.
        if (usesStandIn(PauseButtonClass)) {
            EXPECT_EQ(g_pauseClicks, c.pauseClicks);
        }
        EXPECT_EQ(m_app->gamePause().pausedByFocus(), c.pausedByFocus);
        EXPECT_EQ(m_app->gamePause().focusLost(), c.focusLost);
        if (c.pausedByFocus) {
            EXPECT_FALSE(m_app->elements().levelArea->hasFlags(FlagUpdate));
            EXPECT_FALSE(m_app->autoHint().armed());
        }
        m_app->onFocusGained();
        // A stage paused in the background waits for the player.
        EXPECT_EQ(m_app->gamePause().pausedByFocus(), c.pausedByFocus);
        EXPECT_FALSE(m_app->gamePause().focusLost());
    }
}

TEST_F(CommandsTest, MenuMusicDueInTheBackgroundWaitsForTheForeground)
{
    m_app->onFocusLost();
    m_app->setPendingMenuMusic(true);
    m_app->setMode(MainMenu);
    // The main menu's fade-in starts the pending music at its first frame.
    m_app->update(m_screen, FrameSeconds);
    m_app->update(m_screen, FrameSeconds);
    for (int n = 0; n < 40; ++n)
        m_app->update(m_screen, FrameSeconds);
    EXPECT_FALSE(m_app->pendingMenuMusic());
    EXPECT_TRUE(m_app->gamePause().menuMusicDeferred());
    m_app->onFocusGained();
    EXPECT_FALSE(m_app->gamePause().menuMusicDeferred());
    EXPECT_FALSE(m_app->gamePause().focusLost());
}

}
