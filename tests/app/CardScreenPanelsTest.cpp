// The card screen's menu and pause panels on the real data pack: they open over the board
// and close again, so the board plays on; and the document's numbered dialogs, frames and
// general buttons are where the commands look for them.

#include "PackDialogTest.h"

#include "adventure/AllButton.h"
#include "adventure/LevelArea.h"
#include "cards/CardBoard.h"
#include "xui/Container.h"
#include "xui/Dialog.h"
#include "xui/Finder.h"
#include "xui/Frame.h"
#include "xui/ScreenFader.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillory;
using namespace quillory::testing;

namespace {

class CardScreenPanels : public PackDialogTest {
protected:
    void SetUp() override
    {
        PackDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_app->openCardLevel(1));
        untilTheBoardPlays();
        m_screen = m_app->elements().levelButtonBar;
        ASSERT_NE(m_screen, nullptr);
    }

    // Three frames after the release; a command the click sends may fade a dialog in or
    // out, so the test looks once that has ended.
    void click(int x, int y)
    {
        PackGameTest::click(x, y, 3);
        waitForFades();
    }

    void clickCentreOf(const Element* element)
    {
        const Widget* widget = kindCast<Widget>(element);
        ASSERT_TRUE(widget);
        PackGameTest::clickCentreOf(*const_cast<Widget*>(widget), 3);
        waitForFades();
    }

    void waitForFades()
    {
        for (int n = 0; n < 60 && m_app->transition().running(); ++n)
            frames(1);
    }

    Widget* levelAreaChild(int index) const { return m_app->elements().levelArea->childAt(index); }

    Container* m_screen { nullptr };
};

}

TEST_F(CardScreenPanels, TheMenuOpensOverTheBoardAndResumeGameClosesIt)
{
    Widget* menu = levelAreaChild(2);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->hasFlags(FlagRender));
    clickCentreOf(m_app->elements().menuButton);
    EXPECT_TRUE(menu->hasFlags(FlagsVisible));
    // The screen behind stays drawn but takes no input.
    EXPECT_TRUE(m_screen->hasFlags(FlagRender));
    EXPECT_FALSE(m_screen->hasFlags(FlagEvents));

    clickCentreOf(m_app->elements().resumeGameButton);
    EXPECT_FALSE(menu->hasFlags(FlagRender));
    EXPECT_TRUE(m_screen->hasFlags(FlagsVisible));
    EXPECT_TRUE(m_app->elements().cardBoard->hasFlags(FlagsVisible));
}

TEST_F(CardScreenPanels, APressAnywhereOnThePausePanelGoesBackToTheBoard)
{
    Widget* pause = levelAreaChild(1);
    ASSERT_NE(pause, nullptr);
    clickCentreOf(m_app->elements().pauseButtons[0]);
    EXPECT_TRUE(pause->hasFlags(FlagsVisible));
    EXPECT_FALSE(m_screen->hasFlags(FlagEvents));

    click(100, 100);
    EXPECT_FALSE(pause->hasFlags(FlagRender));
    EXPECT_TRUE(m_screen->hasFlags(FlagsVisible));
    EXPECT_TRUE(m_app->elements().cardBoard->hasFlags(FlagsVisible));
}

TEST_F(CardScreenPanels, TheDocumentHoldsTheNumberedDialogsAndFrames)
{
    const EnvironmentElements& e = m_app->elements();
    for (int n = 0; n < EnvironmentElements::DialogCount; ++n) {
        ASSERT_NE(e.dialogs[size_t(n)], nullptr) << "#" << n;
        EXPECT_NE(e.dialogs[size_t(n)]->content(), nullptr) << "#" << n;
    }
    // The card-game menu's content is the panel inside the menu button's overlay.
    ASSERT_NE(e.dialogs[33]->content(), nullptr);
    EXPECT_EQ(e.dialogs[33]->content()->parent(), levelAreaChild(2));
    for (int n : { 0, 1, 3, 4 }) {
        ASSERT_NE(e.frames[size_t(n)], nullptr) << n;
        EXPECT_NE(static_cast<Element*>(e.frames[size_t(n)]), static_cast<Element*>(e.screenFader)) << n;
        EXPECT_FALSE(e.frames[size_t(n)]->hasFlags(FlagRender)) << n;
    }
    ASSERT_FALSE(e.allButtons.empty());
    for (Element* button : e.allButtons)
        EXPECT_GT(static_cast<AllButton*>(button)->command(), 0);
    EXPECT_NE(e.playerList, nullptr);
    EXPECT_NE(e.playerNameBox, nullptr);
}
