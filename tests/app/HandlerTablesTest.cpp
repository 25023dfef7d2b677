// The game's three tables of numbered handlers, run on an Application without an
// environment document: each known number reaches its handler, which copes with the
// missing elements, and every other number leaves the Application as it was.

#include "app/Application.h"
#include "app/CommandTable.h"
#include "app/EyeSpyCommands.h"
#include "app/FaderCommandTable.h"
#include "app/SequenceStepTable.h"
#include "app/StartupPictures.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

TEST(HandlerTables, AreSortedForTheirLookupAndHaveEveryHandler)
{
    EXPECT_TRUE(CommandTable::table().isWellFormed());
    EXPECT_TRUE(EyeSpyCommands::table().isWellFormed());
    EXPECT_TRUE(FaderCommandTable::table().isWellFormed());
    EXPECT_TRUE(SequenceStepTable::table().isWellFormed());
}

TEST(HandlerTables, FaderCommandsReachTheirScreensAndStages)
{
    struct Case {
        int command;
        bool known;
        AppMode mode;
        int32_t stage;
    };
    const Case cases[] = {
        { FaderCommandCardGame, true, CardGame, 0 },
        { FaderCommandCoverScreen, true, Startup, 0 },
        { FaderCommandAdvanceStage, true, Startup, 1 },
        { FaderCommandMap, true, Map, 0 },
        { FaderCommandMainMenu, true, MainMenu, 0 },
        // After the stage outside the card game and the eye spy scene nothing follows.
        { FaderCommandAfterStage, true, Startup, 0 },
        // The stage-complete dialogs only appear in a stage.
        { FaderCommandStageComplete, true, Startup, 0 },
        // Setting sail finishes the stage.
        { FaderCommandStartHomecoming, true, Startup, 1 },
        // The main menu entered again and the first eye spy visit need their screens.
        { 162, true, Startup, 0 },
        { 163, true, Startup, 0 },
        { 0, false, Startup, 0 },
        { 164, false, Startup, 0 },
        { -1, false, Startup, 0 },
    };
    for (const Case& c : cases) {
        Application app;
        EXPECT_EQ(FaderCommandTable::run(app, c.command), c.known) << c.command;
        EXPECT_EQ(app.currentMode, c.mode) << c.command;
        EXPECT_EQ(app.stage(), c.stage) << c.command;
    }
}

TEST(HandlerTables, SequenceStepsRunFromTheStepCode)
{
    struct Case {
        int32_t step;
        bool known;
        AppMode mode;
    };
    const Case cases[] = {
        { 16, true, Startup }, // background frames switched on: none in this document
        { 17, true, Startup },
        { 18, true, MainMenu },
        // The start-up pictures' last step opens the first card stage without a main menu.
        { StartupPictures::StepDone, true, CardGame },
        { 0, false, Startup },
        // The stage-complete dialog closed outside a stage: nothing follows.
        { 15, true, Startup },
        { 20, true, Startup },
        { 22, true, MainMenu },
        // The tutorials' and the options' steps without their dialogs change no screen.
        { 28, true, Startup },
        { 34, true, Startup },
        { 38, false, Startup },
    };
    for (const Case& c : cases) {
        Application app;
        EXPECT_EQ(SequenceStepTable::run(app, c.step), c.known) << c.step;
        EXPECT_EQ(app.currentMode, c.mode) << c.step;

        // The fades' callback runs the same table from the step code.
        Application byCode;
        byCode.setStepCode(c.step);
        Application::continueSequence(&byCode);
        EXPECT_EQ(byCode.currentMode, c.mode) << c.step;
    }
    Application::continueSequence(nullptr);
}

TEST(HandlerTables, CommandsWithoutHandlersDoNothing)
{
    for (int command : { 0, 7, 99, 254, -1 }) {
        Application app;
        EXPECT_FALSE(CommandTable::run(app, command)) << command;
        app.executeCommand(command);
        EXPECT_EQ(app.currentMode, Startup) << command;
        EXPECT_EQ(app.stage(), 0) << command;
    }
}

}
