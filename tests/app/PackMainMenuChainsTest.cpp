// The main menu's chains driven with the pointer and the keyboard on the game's own
// document, from the start-up pictures on: a new player named, the options cancelled and
// confirmed, the help pages leafed through and closed, the player list opened and closed;
// and losing and regaining the foreground on each screen.

#include "PackDialogTest.h"

#include "adventure/AllButton.h"
#include "adventure/CommandButton.h"
#include "adventure/EyeSpyArea.h"
#include "adventure/Map.h"
#include "adventure/LevelArea.h"
#include "cards/CardBoard.h"
#include "player/OptionsDialog.h"
#include "xui/Container.h"
#include "xui/Dialog.h"
#include "xui/Finder.h"
#include "xui/Frame.h"
#include "xui/Label.h"
#include "xui/VolumeSlider.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillory;
using namespace quillory::testing;

namespace {

constexpr ElementKind EnterButtonKind = 112;

class PackMainMenuChains : public PackDialogTest {
protected:
    void SetUp() override
    {
        PackDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_app->begin();
        ASSERT_TRUE(framesUntil([&] { return m_app->currentMode == MainMenu && !m_app->transition().running(); }, 1500));
    }

    bool frameOn(int n) const { return m_app->elements().frames[size_t(n)]->hasFlags(FlagRender); }

    void typeName(const std::string& name)
    {
        for (char letter : name) {
            m_app->dispatchInput(typed(letter));
            frames(1);
        }
        m_app->dispatchInput(keyDown(13, 13));
        frames(3);
        waitForFades();
    }

    // The main menu's first label greets the player.
    std::string welcome() const
    {
        auto* label = Finder::findFirst<Label>(m_app->elements().mainMenu);
        return label ? label->caption() : std::string();
    }
    Container* menu() const { return m_app->elements().mainMenu; }
};

TEST_F(PackMainMenuChains, PlayAsksForANameAndTheMenuGreetsThePlayer)
{
    EXPECT_EQ(welcome(), "Welcome");
    Element* play = Finder::findFirst(menu(), EnterButtonKind);
    ASSERT_NE(play, nullptr);
    clickCentreOf(*static_cast<Widget*>(play), 3);
    waitForFades();
    ASSERT_TRUE(isOpen(1));
    EXPECT_EQ(m_app->currentMode, MainMenu);
    // The name dialog covers the menu, which takes no presses meanwhile.
    EXPECT_FALSE(menu()->hasFlags(FlagEvents));
    typeName("Ann");
    EXPECT_FALSE(isOpen(1));
    ASSERT_TRUE(m_app->hasCurrentPlayer());
    EXPECT_EQ(welcome(), "Welcome Ann");
    EXPECT_TRUE(menu()->hasFlags(FlagsVisible));

    // With a player, Play leads to the map.
    clickCentreOf(*static_cast<Widget*>(play), 3);
    ASSERT_TRUE(framesUntil([&] { return m_app->currentMode == Map; }, 200));
}

TEST_F(PackMainMenuChains, TheOptionsAreCancelledAndConfirmed)
{
    // The options need a player first: the name comes before them.
    ASSERT_TRUE(clickCommand(menu(), 30));
    ASSERT_TRUE(isOpen(1));
    typeName("Ada");
    ASSERT_TRUE(m_app->hasCurrentPlayer());

    struct Case {
        int close;
        int slider;
        int stored;
    };
    for (const Case& c : { Case { 36, 90, 50 }, Case { 31, 20, 20 } }) {
        SCOPED_TRACE("closed with " + std::to_string(c.close));
        ASSERT_TRUE(clickCommand(menu(), 30));
        ASSERT_TRUE(isOpen(13));
        EXPECT_TRUE(frameOn(0));
        VolumeSlider* music = OptionsDialog(m_app->elements().dialogs[13]).musicSlider();
        ASSERT_NE(music, nullptr);
        music->setValue(c.slider);
        ASSERT_TRUE(clickCommand(13, c.close));
        EXPECT_FALSE(isOpen(13));
        EXPECT_FALSE(frameOn(0));
        EXPECT_EQ(m_app->options().musicVolume, c.stored);
        EXPECT_TRUE(menu()->hasFlags(FlagsVisible));
    }
}

TEST_F(PackMainMenuChains, TheHelpPagesAreLeafedThroughAndClosed)
{
    ASSERT_TRUE(clickCommand(menu(), 200));
    ASSERT_TRUE(isOpen(9));
    EXPECT_TRUE(frameOn(0));
    struct Page {
        int from;
        int command;
        int to;
    };
    const Page pages[] = { { 9, 15, 10 }, { 10, 16, 9 }, { 9, 15, 10 }, { 10, 17, 11 }, { 11, 18, 10 },
        { 10, 17, 11 }, { 11, 19, 12 }, { 12, 20, 11 }, { 11, 19, 12 } };
    for (const Page& page : pages) {
        SCOPED_TRACE("page #" + std::to_string(page.from) + " command " + std::to_string(page.command));
        ASSERT_TRUE(isOpen(page.from));
        ASSERT_TRUE(clickCommand(page.from, page.command));
        EXPECT_TRUE(isOpen(page.to));
        EXPECT_FALSE(isOpen(page.from));
    }
    ASSERT_TRUE(clickCommand(12, 204));
    EXPECT_FALSE(isOpen(12));
    EXPECT_FALSE(frameOn(0));
    EXPECT_TRUE(menu()->hasFlags(FlagsVisible));
}

TEST_F(PackMainMenuChains, ThePlayerListOpensAndCloses)
{
    ASSERT_TRUE(clickCommand(menu(), 6));
    ASSERT_TRUE(isOpen(2));
    EXPECT_TRUE(frameOn(0));
    EXPECT_TRUE(m_app->playerListFromMainMenu());
    ASSERT_TRUE(clickCommand(2, 4));
    EXPECT_FALSE(isOpen(2));
    EXPECT_FALSE(frameOn(0));
    EXPECT_TRUE(menu()->hasFlags(FlagsVisible));
}

// The foreground lost and regained on the card board and on the main menu: the board's
// pause panel opens and stays until the player presses it; the menu only pauses its music.
TEST_F(PackMainMenuChains, LosingTheForegroundPausesTheBoardUntilThePlayerGoesOn)
{
    m_app->onFocusLost();
    EXPECT_FALSE(m_app->gamePause().pausedByFocus());
    m_app->onFocusGained();
    EXPECT_TRUE(menu()->hasFlags(FlagsVisible));

    ASSERT_TRUE(m_app->openRouteStage(0));
    LevelArea* area = m_app->elements().levelArea;
    ASSERT_TRUE(framesUntil([&] { return !area->isOpening() && m_app->autoHint().armed(); }, 900));
    Widget* pausePanel = area->childAt(1);
    ASSERT_NE(pausePanel, nullptr);
    m_app->onFocusLost();
    frames(3);
    EXPECT_TRUE(m_app->gamePause().pausedByFocus());
    EXPECT_TRUE(pausePanel->hasFlags(FlagsVisible));
    EXPECT_FALSE(m_app->autoHint().armed());
    m_app->onFocusGained();
    frames(3);
    // Back in the foreground the game waits for the player.
    EXPECT_TRUE(m_app->gamePause().pausedByFocus());
    EXPECT_TRUE(pausePanel->hasFlags(FlagsVisible));
    click(400, 300, 3);
    EXPECT_FALSE(m_app->gamePause().pausedByFocus());
    EXPECT_FALSE(pausePanel->hasFlags(FlagRender));
    EXPECT_TRUE(m_app->elements().cardBoard->hasFlags(FlagsVisible));
    EXPECT_TRUE(m_app->autoHint().armed());

    // With a dialog over the board only the music pauses.
    m_app->executeCommand(154);
    waitForFades();
    ASSERT_TRUE(isOpen(33));
    m_app->onFocusLost();
    EXPECT_FALSE(m_app->gamePause().pausedByFocus());
    EXPECT_FALSE(pausePanel->hasFlags(FlagRender));
    m_app->onFocusGained();
}

// The same on the eye spy scene, whose pause panel is the second; on the map nothing pauses.
TEST_F(PackMainMenuChains, LosingTheForegroundPausesTheSceneUntilThePlayerGoesOn)
{
    ASSERT_TRUE(m_app->openRouteStage(3));
    waitForFades();
    ASSERT_EQ(m_app->currentMode, EyeSpy);
    auto* pauseButton = static_cast<CommandButton*>(m_app->elements().pauseButtons[1]);
    ASSERT_NE(pauseButton, nullptr);
    Widget* pausePanel = pauseButton->slot(ButtonSlot::Overlay);
    ASSERT_NE(pausePanel, nullptr);
    EXPECT_FALSE(pausePanel->hasFlags(FlagRender));
    m_app->onFocusLost();
    frames(3);
    EXPECT_TRUE(m_app->gamePause().pausedByFocus());
    EXPECT_TRUE(pausePanel->hasFlags(FlagsVisible));
    m_app->onFocusGained();
    frames(3);
    EXPECT_TRUE(m_app->gamePause().pausedByFocus());
    // A press on the cover over the picture goes on; it finds nothing behind the cover.
    const size_t foundBefore = m_app->elements().eyeSpyArea->foundList().size();
    click(400, 300, 3);
    EXPECT_EQ(m_app->elements().eyeSpyArea->foundList().size(), foundBefore);
    EXPECT_FALSE(m_app->gamePause().pausedByFocus());
    EXPECT_FALSE(pausePanel->hasFlags(FlagRender));
    EXPECT_TRUE(m_app->elements().eyeSpyArea->hasFlags(FlagEvents));

    m_app->setMode(Map);
    waitForFades();
    m_app->onFocusLost();
    EXPECT_FALSE(m_app->gamePause().pausedByFocus());
    m_app->onFocusGained();
    EXPECT_TRUE(m_app->elements().map->hasFlags(FlagsVisible));
}

}
