// The numbered commands, fader commands and dialog steps on the game's own environment
// document: what each shows, hides and freezes, the step it leaves for its fade's end, the
// frames behind the dialogs and the screen it leads to. Each case starts a fresh game on
// the data pack and puts the screen and dialog in place that the command's button sits in.

#include "PackGameFixture.h"

#include "adventure/EyeSpyArea.h"
#include "adventure/LevelArea.h"
#include "adventure/Map.h"
#include "adventure/SailAnim.h"
#include "app/ShowElement.h"
#include "app/Transition.h"
#include "cards/CardBoard.h"
#include "cards/HintButton.h"
#include "platform/PixelAccess.h"
#include "player/OptionsDialog.h"
#include "xui/Button.h"
#include "xui/CheckBox.h"
#include "xui/Clock.h"
#include "xui/Container.h"
#include "xui/Dialog.h"
#include "xui/EditBox.h"
#include "xui/Finder.h"
#include "xui/Frame.h"
#include "xui/Label.h"
#include "xui/RadioButton.h"
#include "xui/ListBox.h"
#include "xui/ScreenFader.h"
#include "xui/Sfx.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

using namespace quillory;
using namespace quillory::testing;

namespace {

constexpr int None = -1;
constexpr int32_t EyeSpyStage = 3;

bool shown(const Element* element)
{
    return element && element->hasFlags(FlagsVisible);
}

bool frozen(const Element* element)
{
    return element && element->hasFlags(FlagRender) && !element->hasFlags(FlagUpdate)
        && !element->hasFlags(FlagEvents);
}

std::string traceOf(const char* what, int number)
{
    return std::string(what) + " " + std::to_string(number);
}

class PackCommands : public PackGameTest {
protected:
    // A fresh game with the screen of `mode` shown, as the command's button finds it.
    void startIn(AppMode mode)
    {
        startGame();
        if (mode == EyeSpy) {
            // A scene of its own, or the empty area would count as a scene finished.
            ASSERT_TRUE(m_app->openRouteStage(EyeSpyStage));
            fadesOver();
            if (Dialog* help = dialog(15); help && shown(help->content()))
                help->onHide(0);
            ASSERT_EQ(m_app->currentMode, EyeSpy);
            return;
        }
        Container* screen = nullptr;
        switch (mode) {
        case MainMenu:
            screen = m_app->elements().mainMenu;
            break;
        case Map:
            screen = m_app->elements().map;
            break;
        case CardGame:
            screen = m_app->elements().levelArea;
            showElement(m_app->elements().levelButtonBar);
            break;
        case EyeSpy:
        case Startup:
            break;
        }
        showElement(screen);
        m_app->currentMode = mode;
    }

    // Lets the running fade end, running the step it leaves behind, and the one after.
    void fadesOver()
    {
        for (int n = 0; n < 400 && m_app->transition().running(); ++n)
            frames(1);
        ASSERT_FALSE(m_app->transition().running());
    }

    // Runs frames until no fade has run for a while: the fades, their steps and the screen
    // fader's commands after them are over.
    void settle()
    {
        int quiet = 0;
        for (int n = 0; n < 900 && quiet < 10; ++n) {
            frames(1);
            quiet = m_app->transition().running() ? 0 : quiet + 1;
        }
    }

    Dialog* dialog(int n) const { return m_app->elements().dialogs[size_t(n)]; }
    Widget* content(int n) const { return dialog(n)->content(); }
    Widget* item(int n, int i) const
    {
        auto* items = kindCast<Container>(content(n));
        return items ? items->childAt(i) : nullptr;
    }
    Frame* frame(int n) const { return m_app->elements().frames[size_t(n)]; }
    bool frameOn(int n) const { return frame(n)->hasFlags(FlagRender); }
};

// Every command that moves between dialogs, on the screen its button sits on: the dialog it
// hides, the step it leaves, what is shown and frozen once the fades are over, and the
// frames switched on or off on the way.
TEST_F(PackCommands, EachCommandMovesBetweenItsDialogs)
{
    struct Case {
        int command;
        AppMode mode;
        int before;     // the dialog open first, whose button sends the command
        int hides;      // its content no longer shown once the fades are over
        int32_t step;   // the step code left for the fade's end; None: not checked
        int shows;      // shown once the fades and their steps are over
        int frozenMenu; // the menu dialog whose covered screen is left frozen behind
        int frameOn;
        int frameOff;
    };
    const Case cases[] = {
        // The main menu's pages and their buttons: each switches to its page at once.
        { 15, MainMenu, 9, 9, None, 10, None, None, None },
        { 16, MainMenu, 10, 10, None, 9, None, None, None },
        { 17, MainMenu, 10, 10, None, 11, None, None, None },
        { 18, MainMenu, 11, 11, None, 10, None, None, None },
        { 19, MainMenu, 11, 11, None, 12, None, None, None },
        { 20, MainMenu, 12, 12, None, 11, None, None, None },
        { 200, MainMenu, None, None, 16, 9, None, 0, None },
        { 201, MainMenu, 9, 9, None, None, None, None, 0 },
        { 202, MainMenu, 10, 10, None, None, None, None, 0 },
        { 203, MainMenu, 11, 11, None, None, None, None, 0 },
        { 204, MainMenu, 12, 12, None, None, None, None, 0 },
        { 214, MainMenu, 12, 12, None, None, None, None, 0 },
        // The card-game menu's pages.
        { 21, CardGame, 5, 5, None, 6, None, None, None },
        { 22, CardGame, 6, 6, None, 5, None, None, None },
        { 23, CardGame, 6, 6, None, 7, None, None, None },
        { 24, CardGame, 7, 7, None, 6, None, None, None },
        { 25, CardGame, 7, 7, None, 8, None, None, None },
        { 26, CardGame, 8, 8, None, 7, None, None, None },
        { 27, CardGame, 8, 8, None, 34, None, None, None },
        { 28, CardGame, 34, 34, None, 8, None, None, None },
        { 29, CardGame, 34, 34, None, 35, None, None, None },
        { 45, CardGame, 35, 35, None, 34, None, None, None },
        { 224, CardGame, 33, 33, 13, 5, 33, 1, None },
        { 210, CardGame, 5, 5, 9, 33, None, None, 1 },
        { 211, CardGame, 6, 6, 9, 33, None, None, 1 },
        { 212, CardGame, 7, 7, 9, 33, None, None, 1 },
        { 213, CardGame, 8, 8, 9, 33, None, None, 1 },
        { 216, CardGame, 34, 34, 9, 33, None, None, 1 },
        { 217, CardGame, 35, 35, 9, 33, None, None, 1 },
        // The eye spy menu's pages.
        { 91, EyeSpy, 22, 22, None, 23, None, None, None },
        { 92, EyeSpy, 23, 23, None, 22, None, None, None },
        { 93, EyeSpy, 23, 23, None, 24, None, None, None },
        { 94, EyeSpy, 24, 24, None, 23, None, None, None },
        { 95, EyeSpy, 24, 24, None, 25, None, None, None },
        { 96, EyeSpy, 25, 25, None, 24, None, None, None },
        { 209, EyeSpy, 20, 20, 5, 22, 20, 3, None },
        { 205, EyeSpy, 22, 22, 2, 20, None, None, 3 },
        { 206, EyeSpy, 23, 23, 2, 20, None, None, 3 },
        { 207, EyeSpy, 24, 24, 2, 20, None, None, 3 },
        { 208, EyeSpy, 25, 25, 2, 20, None, None, 3 },
        // The options of the three screens.
        { 31, MainMenu, 13, 13, 34, None, None, None, 0 },
        { 36, MainMenu, 13, 13, None, None, None, None, 0 },
        { 32, CardGame, 33, 33, 12, 27, 33, None, None },
        { 33, CardGame, 27, 27, 35, 33, None, None, None },
        { 37, CardGame, 27, 27, None, None, None, None, None },
        { 39, CardGame, 27, 27, 9, 33, None, None, None },
        { 34, EyeSpy, 20, 20, 1, 28, 20, None, None },
        { 35, EyeSpy, 28, 28, 36, 20, None, None, None },
        { 38, EyeSpy, 28, 28, None, None, None, None, None },
        { 220, EyeSpy, 28, 28, 2, 20, None, None, None },
        // The menus themselves, the card designs and leaving.
        { 154, CardGame, None, None, None, 33, None, None, None },
        { 225, CardGame, 33, 33, None, None, None, None, None },
        { 228, CardGame, 33, 33, None, None, None, None, None },
        { 70, CardGame, 33, 33, 10, 21, 33, None, None },
        { 76, CardGame, 21, 21, 9, 33, None, None, None },
        { 77, CardGame, 21, 21, 9, 33, None, None, None },
        { 81, CardGame, 33, 33, 8, 0, 33, None, None },
        { 226, CardGame, 0, 0, 9, 33, None, None, None },
        { 65, EyeSpy, None, None, None, 20, None, None, None },
        { 215, EyeSpy, 20, 20, None, None, None, None, None },
        { 71, EyeSpy, 20, 20, 4, 26, 20, None, None },
        { 75, EyeSpy, 26, 26, 2, 20, None, None, None },
        { 221, EyeSpy, 26, 26, 2, 20, None, None, None },
        { 80, EyeSpy, 20, 20, 7, None, 20, None, None },
        // The messages and first-visit helps closed by their buttons.
        { 229, EyeSpy, 32, 32, None, None, None, None, None },
        { 233, CardGame, 14, 14, None, None, None, None, None },
        { 234, EyeSpy, 15, 15, None, None, None, None, None },
        { 235, CardGame, 18, 18, None, None, None, None, None },
        { 236, CardGame, 16, 16, None, None, None, None, None },
        { 237, CardGame, 17, 17, None, None, None, None, None },
        // The end of the game on the map.
        { 251, Map, 36, 36, None, None, None, None, None },
        { 252, Map, 36, None, None, 37, None, None, None },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(traceOf("command", c.command));
        startIn(c.mode);
        if (c.before != None)
            dialog(c.before)->onShow(0);
        if (c.frameOff != None)
            showElement(frame(c.frameOff));
        m_app->setStepCode(None);
        m_app->executeCommand(c.command);
        if (c.step != None) {
            EXPECT_EQ(m_app->stepCode(), c.step);
        }
        fadesOver();
        if (c.hides != None) {
            EXPECT_FALSE(content(c.hides)->hasFlags(FlagRender));
            EXPECT_FALSE(content(c.hides)->hasFlags(FlagEvents));
        }
        if (c.shows != None) {
            EXPECT_TRUE(shown(content(c.shows))) << "#" << c.shows << " flags " << content(c.shows)->flags() << " parent " << (content(c.shows)->parent() ? content(c.shows)->parent()->flags() : -1) << " step " << m_app->stepCode();
        }
        if (c.frozenMenu != None) {
            EXPECT_TRUE(frozen(dialog(c.frozenMenu)->underlying())) << "behind #" << c.frozenMenu;
        }
        if (c.frameOn != None) {
            EXPECT_TRUE(frameOn(c.frameOn)) << "frame #" << c.frameOn;
        }
        if (c.frameOff != None) {
            EXPECT_FALSE(frameOn(c.frameOff)) << "frame #" << c.frameOff;
        }
    }
}

// The steps that show a dialog over a menu: the menu's covered screen is frozen, a frame
// goes on where the page needs it, and the dialog is shown once its fade is over.
TEST_F(PackCommands, StepsShowTheirDialogsOverTheFrozenMenus)
{
    struct Case {
        int32_t step;
        AppMode mode;
        int menu;  // whose underlying the step freezes; None: none
        int shows;
        int frameOn;
    };
    const Case cases[] = {
        { 1, EyeSpy, 20, 28, None }, { 2, EyeSpy, None, 20, None }, { 3, EyeSpy, 20, 22, None },
        { 4, EyeSpy, 20, 26, None }, { 5, EyeSpy, 20, 22, 3 }, { 7, EyeSpy, 20, None, None },
        { 8, CardGame, 33, 0, None }, { 9, CardGame, None, 33, None }, { 10, CardGame, 33, 21, None },
        { 12, CardGame, 33, 27, None }, { 13, CardGame, 33, 5, 1 }, { 35, CardGame, None, 33, None },
        { 36, EyeSpy, None, 20, None }, { 16, MainMenu, None, None, 0 }, { 17, EyeSpy, None, None, 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(traceOf("step", c.step));
        startIn(c.mode);
        m_app->setStepCode(c.step);
        m_app->continueSequence();
        fadesOver();
        if (c.menu != None) {
            EXPECT_TRUE(frozen(dialog(c.menu)->underlying())) << dialog(c.menu)->underlying()->flags() << " shown " << (c.shows!=None? content(c.shows)->flags():0);
        }
        if (c.shows != None) {
            EXPECT_TRUE(shown(content(c.shows))) << "#" << c.shows;
        }
        if (c.frameOn != None) {
            EXPECT_TRUE(frameOn(c.frameOn));
        }
    }
    // Step 7 shows the leave eye spy question.
    startIn(EyeSpy);
    m_app->setStepCode(7);
    m_app->continueSequence();
    fadesOver();
    ASSERT_NE(m_app->elements().leaveEyeSpyDialog, nullptr);
    EXPECT_TRUE(shown(m_app->elements().leaveEyeSpyDialog->content()));
}

// The commands and steps that lead to another screen, and the fader commands at the end
// of the screen fades: the mode they reach once every fade is over.
TEST_F(PackCommands, CommandsAndStepsLeadToTheirScreens)
{
    struct Case {
        const char* what;
        int number;
        bool isStep;
        AppMode mode;
        AppMode reached;
    };
    const Case cases[] = {
        { "mainmenu from the map", 152, false, Map, MainMenu },
        { "leave the board", 227, false, CardGame, MainMenu },
        { "leave the scene", 223, false, EyeSpy, MainMenu },
        { "step 18", 18, true, CardGame, MainMenu },
        { "step 11", 11, true, CardGame, MainMenu },
        { "step 22", 22, true, Map, MainMenu },
        { "fader 150", 150, false, Map, CardGame },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startIn(c.mode);
        if (c.number == 227)
            dialog(0)->onShow(0);
        if (c.number == 223 && m_app->elements().leaveEyeSpyDialog)
            m_app->elements().leaveEyeSpyDialog->onShow(0);
        if (c.isStep) {
            m_app->setStepCode(c.number);
            m_app->continueSequence();
        } else if (c.number == 150 && c.mode == Map) {
            m_app->executeFaderCommand(150);
        } else {
            m_app->executeCommand(c.number);
        }
        fadesOver();
        EXPECT_EQ(m_app->currentMode, c.reached);
    }
}

TEST_F(PackCommands, FaderCommandsFinishTheirFadesAndClear)
{
    struct Case {
        int command;
        AppMode mode;
        AppMode reached;
        int32_t stageAfter;
    };
    const Case cases[] = {
        { 150, Map, CardGame, 0 },
        { 156, Map, Map, 1 },
        { 159, MainMenu, Map, 0 },
        { 160, Map, MainMenu, 0 },
        { 162, CardGame, CardGame, 0 },
        { 999, Map, Map, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(traceOf("fader command", c.command));
        startIn(c.mode);
        ScreenFader* fader = m_app->elements().screenFader;
        ASSERT_NE(fader, nullptr);
        fader->setCommand(c.command);
        m_app->executeFaderCommand(c.command);
        EXPECT_EQ(m_app->currentMode, c.reached);
        EXPECT_EQ(m_app->stage(), c.stageAfter);
        if (c.command != 156) {
            EXPECT_EQ(fader->command(), 0);
        }
    }
    // 162 enters the main menu again over whatever screen was up, without a mode change.
    startIn(CardGame);
    m_app->executeFaderCommand(162);
    EXPECT_TRUE(shown(m_app->elements().mainMenu));
    EXPECT_FALSE(shown(m_app->elements().levelArea));
    EXPECT_FALSE(shown(m_app->elements().map));
}

// The player dialogs: the name is checked, the list's buttons are greyed and restored, the
// delete question names the player.
TEST_F(PackCommands, ThePlayerDialogsCheckTheNameAndSetTheListButtons)
{
    startIn(MainMenu);
    EditBox* box = m_app->elements().playerNameBox;
    ASSERT_NE(box, nullptr);
    ASSERT_NE(item(1, 19), nullptr);
    ASSERT_NE(item(1, 20), nullptr);
    struct Case {
        const char* name;
        bool taken;
        bool empty;
    };
    // A name that cannot name a file is refused as an empty one; the player list's own
    // file name counts as taken.
    const Case cases[] = { { "", false, true }, { "   ", false, true }, { "a/b", false, true },
        { "x:y", false, true }, { "Players", true, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("name '") + c.name + "'");
        showElement(item(1, 19));
        box->setText(c.name);
        m_app->executeCommand(1);
        EXPECT_EQ(shown(item(1, 19)), c.taken);
        EXPECT_EQ(shown(item(1, 20)), c.empty);
        EXPECT_FALSE(m_app->hasCurrentPlayer());
    }

    // The list opened from the main menu, its first row (a new player) selected: nobody to
    // delete, so the question stays closed.
    m_app->executeCommand(6);
    EXPECT_TRUE(m_app->playerListFromMainMenu());
    EXPECT_EQ(m_app->stepCode(), 16);
    fadesOver();
    EXPECT_TRUE(shown(content(2)));
    EXPECT_TRUE(frameOn(0));
    EXPECT_FALSE(shown(item(2, 24)));
    EXPECT_FALSE(shown(item(2, 29)));
    m_app->executeCommand(2);
    EXPECT_FALSE(shown(content(3)));

    // The cancel of the delete question and of the name dialog give the buttons back.
    auto* button = Finder::findFirst<Button>(content(2));
    ASSERT_NE(button, nullptr);
    for (int command : { 8, 9 }) {
        SCOPED_TRACE(traceOf("command", command));
        button->setState(4);
        button->setCaptionAlpha(0.6f);
        m_app->executeCommand(command);
        EXPECT_EQ(button->state(), 0);
        EXPECT_FLOAT_EQ(button->captionAlpha(), 1.0f);
    }
    m_app->executeCommand(4);
    fadesOver();
    EXPECT_FALSE(frameOn(0));
    EXPECT_FALSE(shown(content(2)));
}

TEST_F(PackCommands, OptionsOpenAsANameWithoutAPlayer)
{
    startIn(MainMenu);
    m_app->setPlayerListFromMainMenu(true);
    m_app->executeCommand(30);
    EXPECT_FALSE(m_app->playerListFromMainMenu());
    fadesOver();
    EXPECT_TRUE(shown(content(1)));
    EXPECT_FALSE(shown(content(13)));
    // Without a player the main menu's play button asks for the name as well.
    startIn(MainMenu);
    m_app->executeCommand(151);
    fadesOver();
    EXPECT_TRUE(shown(content(1)));
    EXPECT_EQ(m_app->currentMode, MainMenu);
    EXPECT_FALSE(m_app->elements().mainMenu->hasFlags(FlagEvents));
}

// Under "-hwoff" this run draws through the plain path: the options show the hardware box
// off, and confirming them unchanged keeps the stored choice for the other runs.
TEST_F(PackCommands, TheHardwareBoxShowsThePlainPathUnderHardwareOff)
{
    struct Case {
        bool hardwareOff;
        bool stored;
        bool boxShown;
    };
    const Case cases[] = { { false, true, true }, { false, false, false }, { true, true, false }, { true, false, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hardwareOff ? "-hwoff" : "no -hwoff") + (c.stored ? ", stored on" : ", stored off"));
        startIn(CardGame);
        m_app->setHardwareOff(c.hardwareOff);
        m_app->options().hardwareAcceleration = c.stored;
        dialog(33)->onShow(0);
        m_app->executeCommand(32);
        fadesOver();
        OptionsDialog controls(dialog(27));
        ASSERT_NE(controls.hardwareBox(), nullptr);
        EXPECT_EQ(controls.hardwareBox()->state() == CheckBox::On, c.boxShown);
        m_app->executeCommand(33);
        fadesOver();
        EXPECT_EQ(m_app->options().hardwareAcceleration, c.stored);
        EXPECT_EQ(m_app->pendingVideoDriver, 0);
    }
    // Ticking the box under "-hwoff" asks for the accelerated path for the next run.
    startIn(CardGame);
    m_app->setHardwareOff(true);
    m_app->options().hardwareAcceleration = false;
    dialog(33)->onShow(0);
    m_app->executeCommand(32);
    fadesOver();
    OptionsDialog controls(dialog(27));
    controls.hardwareBox()->setState(CheckBox::On);
    m_app->executeCommand(33);
    fadesOver();
    EXPECT_TRUE(m_app->options().hardwareAcceleration);
    EXPECT_EQ(m_app->pendingVideoDriver, 1);
}

// The tutorials' steps mark their special cards and stop the clock; the closing commands
// give the board, the clock and the buttons back.
TEST_F(PackCommands, TutorialStepsHoldTheClockAndTheClosingGivesItBack)
{
    struct Case {
        int32_t markStep;
        int closeCommand;
        int dialog;
        int32_t stepLeft;
    };
    const Case cases[] = { { 23, 230, 31, 24 }, { 25, 231, 29, 26 }, { 27, 232, 30, 28 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(traceOf("tutorial", c.dialog));
        startIn(CardGame);
        Clock* clock = m_app->elements().clock;
        ASSERT_NE(clock, nullptr);
        showElement(clock);
        dialog(c.dialog)->onShow(0);
        m_app->setStepCode(c.markStep);
        m_app->continueSequence();
        EXPECT_FALSE(clock->hasFlags(FlagUpdate));
        m_app->autoHint().disarm();
        auto* menuButton = kindCast<Button>(m_app->elements().menuButton);
        ASSERT_NE(menuButton, nullptr);
        menuButton->setState(4);
        m_app->executeCommand(c.closeCommand);
        EXPECT_EQ(menuButton->state(), 0);
        EXPECT_EQ(m_app->stepCode(), c.stepLeft);
        EXPECT_TRUE(m_app->autoHint().armed());
        fadesOver();
        EXPECT_FALSE(shown(content(c.dialog)));
        EXPECT_TRUE(clock->hasFlags(FlagUpdate));
        EXPECT_TRUE(m_app->elements().levelArea->hasFlags(FlagEvents));

    }
}

// The end of the game: the greeting on the map at stage 75 goes with the map, and the new
// game question names the player.
TEST_F(PackCommands, TheEndOfGameGreetingGoesWithTheMap)
{
    ASSERT_TRUE(m_app->openRouteStage(75));
    // The homecoming plays first: the greeting waits for the next visit of the map.
    EXPECT_FALSE(shown(content(36)));
    SailAnim* sail = m_app->elements().sailAnimation;
    ASSERT_NE(sail, nullptr);
    EXPECT_TRUE(shown(sail));
    fadesOver();
    m_app->executeCommand(100);
    EXPECT_EQ(m_app->stepCode(), 22);
    fadesOver();
    frames(5);
    fadesOver();
    EXPECT_EQ(m_app->currentMode, MainMenu);
    EXPECT_FALSE(content(36)->hasFlags(FlagRender));
    EXPECT_TRUE(m_app->elements().mainMenu->hasFlags(FlagEvents));

    // The map shows the greeting; leaving the map for the main menu takes it along.
    m_app->executeCommand(151);
    fadesOver();
    frames(5);
    fadesOver();
    ASSERT_EQ(m_app->currentMode, Map);
    EXPECT_TRUE(shown(content(36)));
    EXPECT_TRUE(frozen(m_app->elements().map));
    m_app->executeFaderCommand(160);
    EXPECT_EQ(m_app->currentMode, MainMenu);
    EXPECT_FALSE(content(36)->hasFlags(FlagRender));
    fadesOver();

    // The new game question over the map: "Not Now" leaves the map awake and the main
    // menu behind it asleep.
    m_app->setMode(Map);
    fadesOver();
    m_app->executeCommand(252);
    fadesOver();
    ASSERT_TRUE(shown(content(37)));
    auto* name = kindCast<Label>(item(37, 15));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->caption().front(), '"');
    EXPECT_EQ(name->caption().back(), '"');
    // "Not Now" goes back to the greeting, whose "The Map" closes it.
    Button* notNow = nullptr;
    for (Widget* child : static_cast<Container*>(content(37))->children()) {
        if (auto* button = kindCast<Button>(child))
            notNow = button;
    }
    ASSERT_NE(notNow, nullptr);
    clickCentreOf(*notNow, 3);
    fadesOver();
    EXPECT_FALSE(shown(content(37)));
    EXPECT_TRUE(shown(content(36)));
    EXPECT_TRUE(frozen(m_app->elements().map));
    m_app->executeCommand(251);
    fadesOver();
    EXPECT_FALSE(shown(content(36)));
    EXPECT_TRUE(shown(m_app->elements().map));
    EXPECT_FALSE(m_app->elements().mainMenu->hasFlags(FlagEvents));
    Widget* finishedButton = m_app->elements().map->childAt(88);
    if (auto* button = kindCast<Button>(finishedButton)) {
        EXPECT_EQ(button->state(), 4);
    }
}

// The finished scene's clue comes up: step 14 arms the effect, which plays the area's
// reveal sound as the picture starts to show; the clue dialog's Continue (155) goes on to
// the map.
TEST_F(PackCommands, TheClueComesUpWithTheRevealSound)
{
    startIn(EyeSpy);
    EyeSpyArea* area = m_app->elements().eyeSpyArea;
    Sfx* reveal = area->sound(EyeSpySound::ClueReveal);
    ASSERT_NE(reveal, nullptr);
    EXPECT_FALSE(reveal->isPlaying());
    m_app->showStageComplete();
    EXPECT_EQ(m_app->stepCode(), 14);
    ASSERT_TRUE(framesUntil([&] { return m_app->routeHooks().clueFoundArmed(); }, 100));
    ASSERT_TRUE(framesUntil([&] { return !m_app->routeHooks().clueFoundArmed(); }, 100));
    EXPECT_TRUE(reveal->isPlaying());
    fadesOver();
    m_app->executeCommand(155);
    ASSERT_TRUE(framesUntil([&] { return m_app->currentMode == Map; }, 200));
}

// A player made, refused a second time, found in the list, asked about and deleted, each
// by its command as the player dialogs send them.
TEST_F(PackCommands, APlayerIsMadeListedAndDeleted)
{
    startIn(MainMenu);
    EditBox* box = m_app->elements().playerNameBox;
    ListBox* list = m_app->elements().playerList;
    ASSERT_NE(box, nullptr);
    ASSERT_NE(list, nullptr);
    m_app->openNewPlayerDialog(false);
    fadesOver();
    ASSERT_TRUE(shown(content(1)));
    box->setText("  Ann  ");
    m_app->executeCommand(1);
    fadesOver();
    ASSERT_TRUE(m_app->hasCurrentPlayer());
    EXPECT_EQ(m_app->players().profile()->username(), "Ann");
    EXPECT_FALSE(shown(content(1)));
    EXPECT_EQ(Finder::findFirst<Label>(m_app->elements().mainMenu)->caption(), "Welcome Ann");
    // The same name again is taken, whatever blanks surround it.
    m_app->openNewPlayerDialog(false);
    fadesOver();
    box->setText("Ann ");
    m_app->executeCommand(1);
    EXPECT_TRUE(shown(item(1, 19)));
    EXPECT_FALSE(shown(item(1, 20)));
    EXPECT_TRUE(shown(content(1)));
    m_app->executeCommand(9);
    fadesOver();
    EXPECT_FALSE(shown(content(1)));

    // The list opened from the main menu: its first row tells how to begin with players.
    m_app->executeCommand(6);
    fadesOver();
    ASSERT_TRUE(shown(content(2)));
    list->select(0);
    m_app->executeCommand(3);
    EXPECT_FALSE(shown(item(2, 24)));
    EXPECT_TRUE(shown(item(2, 29)));
    // Ann's row: the delete question names her and greys the list's buttons.
    const int row = list->indexOf("Ann");
    ASSERT_GT(row, 0);
    list->select(row);
    m_app->executeCommand(2);
    fadesOver();
    ASSERT_TRUE(shown(content(3)));
    auto* name = kindCast<Label>(item(3, 15));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->caption(), "\"Ann\"");
    auto* button = Finder::findFirst<Button>(content(2));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->state(), 4);
    m_app->executeCommand(5);
    fadesOver();
    EXPECT_FALSE(shown(content(3)));
    EXPECT_FALSE(m_app->hasCurrentPlayer());
    EXPECT_EQ(list->indexOf("Ann"), -1);
    EXPECT_EQ(button->state(), 0);
    EXPECT_FLOAT_EQ(button->captionAlpha(), 1.0f);
}

// The list's two arrow buttons move its selection a row down and up, the view following.
TEST_F(PackCommands, TheListArrowsMoveTheSelection)
{
    startIn(MainMenu);
    ListBox* list = m_app->elements().playerList;
    ASSERT_NE(list, nullptr);
    for (int n = 0; n < 30; ++n)
        list->addItem("Player " + std::to_string(n), n + 1);
    list->select(0);
    for (int n = 0; n < 20; ++n)
        m_app->executeCommand(62);
    EXPECT_EQ(list->current(), 20);
    EXPECT_GT(list->scrollOffset(), 0);
    for (int n = 0; n < 25; ++n)
        m_app->executeCommand(63);
    EXPECT_EQ(list->current(), 0);
    EXPECT_EQ(list->scrollOffset(), 0);
}

// The commands that lead on along the route, each from the stage and screen its button
// sits on: the screen reached and the stage once every fade and fader command is over.
TEST_F(PackCommands, RouteCommandsLeadToTheirScreenAndStage)
{
    struct Case {
        const char* what;
        int32_t stage;
        int command;
        AppMode reached;
        int32_t stageAfter;
    };
    const Case cases[] = {
        { "level completed, Continue", 0, 153, Map, 1 },
        { "before the first scene, Continue", 2, 153, Map, 3 },
        { "clue, Continue to the map", 3, 180, Map, 4 },
        { "clue frame closed", 3, 238, Map, 4 },
        { "after the stage", 0, 61, Map, 1 },
        { "map play", 5, 150, CardGame, 5 },
        { "map play at a scene", 9, 150, EyeSpy, 9 },
        { "map play at the end", 75, 150, Map, 75 },
        { "map main menu", 5, 152, MainMenu, 5 },
        { "new game at the end", 75, 253, Map, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startGame();
        ASSERT_TRUE(m_app->openRouteStage(c.stage));
        settle();
        if (c.command == 150 || c.command == 152 || c.command == 253) {
            m_app->setMode(Map);
            settle();
        }
        if (c.command == 153)
            m_app->showStageComplete();
        if (c.command == 180 || c.command == 238) {
            m_app->showStageComplete();
            settle();
        }
        if (c.command == 253)
            m_app->executeCommand(252);
        settle();
        m_app->executeCommand(c.command);
        settle();
        EXPECT_EQ(m_app->currentMode, c.reached);
        EXPECT_EQ(m_app->stage(), c.stageAfter);
    }
}

// The end-of-level messages' choices: restart opens the level again from its opening;
// undo and shuffle are the board's own buttons and leave the level where it is.
TEST_F(PackCommands, TheMessageChoicesRestartOnlyWhenAsked)
{
    struct Case {
        int dialog;
        int command;
        int choice;
        bool restarts;
    };
    const Case cases[] = {
        { 16, 41, 0, false }, { 16, 41, 1, false }, { 16, 41, 2, true },
        { 17, 42, 0, false }, { 17, 42, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("#" + std::to_string(c.dialog) + " choice " + std::to_string(c.choice));
        startGame();
        ASSERT_TRUE(m_app->openRouteStage(0));
        settle();
        LevelArea* area = m_app->elements().levelArea;
        // The level has begun once its opening is over and the automatic hint counts.
        ASSERT_TRUE(framesUntil([&] { return !area->isOpening() && m_app->autoHint().armed(); }, 900));
        dialog(c.dialog)->onShow(0);
        auto* choice = static_cast<RadioButton*>(Finder::findFirst(content(c.dialog), RadioButton::Kind));
        ASSERT_NE(choice, nullptr);
        choice->select(c.choice);
        m_app->executeCommand(c.command);
        frames(3);
        EXPECT_EQ(area->isOpening(), c.restarts);
        fadesOver();
        EXPECT_FALSE(shown(content(c.dialog)));
    }
}

// The name dialog covers what asked for it: the list when its first row was chosen, the
// main menu otherwise; closing it wakes that again.
TEST_F(PackCommands, TheNameDialogCoversWhatAskedForIt)
{
    struct Case {
        bool fromList;
        bool listCovered;
    };
    for (const Case& c : { Case { true, true }, Case { false, false } }) {
        SCOPED_TRACE(c.fromList ? "from the list" : "from the main menu");
        startIn(MainMenu);
        m_app->executeCommand(6);
        fadesOver();
        ASSERT_TRUE(shown(content(2)));
        m_app->openNewPlayerDialog(c.fromList);
        fadesOver();
        ASSERT_TRUE(shown(content(1)));
        Widget* covered = c.listCovered ? content(2) : dialog(2)->underlying();
        EXPECT_EQ(dialog(1)->underlying(), covered);
        EXPECT_TRUE(frozen(covered));
        m_app->executeCommand(9);
        fadesOver();
        EXPECT_FALSE(shown(content(1)));
        EXPECT_TRUE(shown(covered));
    }
}

uint32_t canvasPixel(const Surface& canvas, int x, int y)
{
    SDL_Surface* pixels = canvas.surface();
    PixelAccess access(pixels);
    if (!access.ready())
        return 0;
    return static_cast<const uint32_t*>(pixels->pixels)[y * (pixels->pitch / 4) + x];
}

// The name dialog asked for by the main menu's Play or Options: its darkening is the main
// menu's frame once the fade is over, so a redraw of the menu below the dialog (the Quit
// button sticks out under it) stays dark; closing the name takes the frame along.
TEST_F(PackCommands, TheNameDialogsDarkeningOutlastsARedraw)
{
    for (int command : { 151, 30 }) {
        SCOPED_TRACE(traceOf("command", command));
        startIn(MainMenu);
        frames(2);
        m_app->executeCommand(command);
        fadesOver();
        frames(2);
        ASSERT_TRUE(shown(content(1)));
        EXPECT_TRUE(frameOn(0));
        // Below the dialog, on the Quit button.
        const uint32_t darkened = canvasPixel(m_canvas, 400, 476);
        m_app->scene().invalidateAll();
        frames(1);
        EXPECT_EQ(canvasPixel(m_canvas, 400, 476), darkened);
        m_app->executeCommand(9);
        fadesOver();
        EXPECT_FALSE(frameOn(0));
        EXPECT_FALSE(shown(content(1)));
    }
}

}
