// The eye spy menu's chains driven with the pointer on the game's own document, from the
// first scene of the route: the bar's Menu opens the menu over a veiled, stopped scene,
// and each of its buttons leads to its dialog and back, the help pages leafed through,
// the leave question answered with Keep Looking and then Main Menu, and Resume lets the
// scene go on.

#include "PackDialogTest.h"

#include "adventure/AllButton.h"
#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpyClock.h"
#include "xui/Dialog.h"
#include "xui/Finder.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillory;
using namespace quillory::testing;

namespace {

constexpr int EyeSpyMenu = 20;
constexpr int ShowEyeSpyMenu = 65;
constexpr ElementKind EyeSpyOkKind = 122;

class PackEyeSpyMenuChains : public PackDialogTest {
protected:
    void SetUp() override
    {
        PackDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_app->openRouteStage(3));
        waitForFades();
        ASSERT_EQ(m_app->currentMode, EyeSpy);
        m_clock = kindCast<EyeSpyClock>(Finder::findFirst(m_app->elements().eyeSpyArea, EyeSpyClock::Kind));
        ASSERT_NE(m_clock, nullptr);
    }

    void openMenu()
    {
        ASSERT_TRUE(clickButton(buttonSending(m_app->elements().eyeSpyArea, ShowEyeSpyMenu)));
        ASSERT_TRUE(isOpen(EyeSpyMenu));
    }

    EyeSpyClock* m_clock { nullptr };
};

TEST_F(PackEyeSpyMenuChains, TheBarsMenuStopsTheSceneUntilResume)
{
    openMenu();
    // The scene stands still under the menu: its clock does not move.
    const float stopped = m_clock->seconds();
    frames(60);
    EXPECT_EQ(m_clock->seconds(), stopped);
    // A press beside the menu finds nothing in the scene.
    const size_t found = m_app->elements().eyeSpyArea->foundList().size();
    click(60, 60, 3);
    EXPECT_EQ(m_app->elements().eyeSpyArea->foundList().size(), found);

    ASSERT_TRUE(clickCommand(EyeSpyMenu, 215));
    EXPECT_FALSE(isOpen(EyeSpyMenu));
    frames(60);
    EXPECT_NE(m_clock->seconds(), stopped);
}

TEST_F(PackEyeSpyMenuChains, EachButtonLeadsToItsDialogAndBack)
{
    openMenu();
    struct Chain {
        const char* name;
        int open;    // the command of the menu's button
        int dialog;  // the dialog it shows
        int close;   // the command that closes that dialog
    };
    const Chain chains[] = {
        { "how to play", 209, 22, 205 },
        { "options, cancelled", 34, 28, 220 },
        { "options, confirmed", 34, 28, 35 },
        { "card design, cancelled", 71, 26, 221 },
        { "card design, confirmed", 71, 26, 75 },
    };
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.name);
        ASSERT_TRUE(clickCommand(EyeSpyMenu, chain.open));
        EXPECT_FALSE(isOpen(EyeSpyMenu));
        ASSERT_TRUE(isOpen(chain.dialog));
        ASSERT_TRUE(clickCommand(chain.dialog, chain.close));
        EXPECT_FALSE(isOpen(chain.dialog));
        EXPECT_TRUE(isOpen(EyeSpyMenu));
        EXPECT_EQ(m_app->currentMode, EyeSpy);
    }
}

TEST_F(PackEyeSpyMenuChains, TheHelpPagesAreLeafedThroughEachWay)
{
    openMenu();
    ASSERT_TRUE(clickCommand(EyeSpyMenu, 209));
    struct Page {
        int from;
        int command;
        int to;
    };
    const Page pages[] = {
        { 22, 91, 23 }, { 23, 92, 22 }, { 22, 91, 23 }, { 23, 93, 24 }, { 24, 94, 23 },
        { 23, 93, 24 }, { 24, 95, 25 }, { 25, 96, 24 }, { 24, 95, 25 },
    };
    for (const Page& page : pages) {
        SCOPED_TRACE("page #" + std::to_string(page.from) + " command " + std::to_string(page.command));
        ASSERT_TRUE(clickCommand(page.from, page.command));
        EXPECT_TRUE(isOpen(page.to));
        EXPECT_FALSE(isOpen(page.from));
    }
    ASSERT_TRUE(clickCommand(25, 208));
    EXPECT_FALSE(isOpen(25));
    EXPECT_TRUE(isOpen(EyeSpyMenu));
}

TEST_F(PackEyeSpyMenuChains, MainMenuAsksKeepLookingGoesBackAndLeavingClosesTheMenu)
{
    openMenu();
    Widget* leave = m_app->elements().leaveEyeSpyDialog->content();
    // The menu's Main Menu gives way to the leave question; Keep Looking brings it back.
    ASSERT_TRUE(clickCommand(EyeSpyMenu, 80));
    EXPECT_FALSE(isOpen(EyeSpyMenu));
    ASSERT_TRUE(leave->hasFlags(FlagsVisible));
    ASSERT_TRUE(clickButton(buttonSending(leave, 222)));
    EXPECT_FALSE(leave->hasFlags(FlagsVisible));
    EXPECT_TRUE(isOpen(EyeSpyMenu));
    EXPECT_EQ(m_app->currentMode, EyeSpy);

    // Asked again and answered Main Menu: the main menu comes with nothing of the scene's
    // menu left over it.
    ASSERT_TRUE(clickCommand(EyeSpyMenu, 80));
    auto* yes = kindCast<Widget>(Finder::findFirst(leave, EyeSpyOkKind));
    ASSERT_NE(yes, nullptr);
    clickCentreOf(*yes, 3);
    for (int n = 0; n < 300 && (m_app->currentMode != MainMenu || m_app->transition().running()); ++n)
        frames(1);
    EXPECT_EQ(m_app->currentMode, MainMenu);
    EXPECT_FALSE(isOpen(EyeSpyMenu));
    EXPECT_FALSE(leave->hasFlags(FlagsVisible));
}

}
