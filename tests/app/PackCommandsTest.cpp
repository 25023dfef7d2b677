// The numbered commands, fader commands and dialog steps on the game's own environment
// document: what each shows, hides and freezes, the step it leaves for its fade's end, the
// frames behind the dialogs and the screen it leads to; the tutorials' steps and the
// end-of-level messages' choices.

#include "PackCommandsFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillory;
using namespace quillory::testing;

namespace {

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
            EXPECT_TRUE(shown(content(c.shows))) << "#" << c.shows;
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
            EXPECT_TRUE(frozen(dialog(c.menu)->underlying())) << "behind #" << c.menu;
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

}
