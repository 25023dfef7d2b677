// The route's commands on the game's own environment document: each from the screen its
// button sits on to the screen and stage it leads to, the clue coming up with its sound,
// and the end-of-game greeting going with the map.

#include "PackCommandsFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillory;
using namespace quillory::testing;

namespace {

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

}
