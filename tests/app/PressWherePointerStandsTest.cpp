// A press on a button counts wherever the pointer came from, on the real data pack. A window
// system may report a move as one jump (a quick flick, a warp, a tablet), and a move made
// while a fade runs never reaches the screen at all; either way the button under the pointer
// must take the next press, not only the one after it.

#include "PackGameFixture.h"

#include "adventure/AllButton.h"
#include "adventure/EnterButton.h"
#include "adventure/LevelArea.h"
#include "xui/Button.h"
#include "xui/Container.h"
#include "xui/Dialog.h"
#include "xui/Finder.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

// The numbered commands of the buttons these tests press.
constexpr int MainMenuOptionsCommand = 30;
constexpr int CardMenuOptionsCommand = 32;
constexpr int CardMenuOptionsCancelCommand = 39;
// The card-game menu and its options dialog.
constexpr size_t CardMenuDialog = 33;
constexpr size_t CardMenuOptionsDialog = 27;

struct Point {
    int x;
    int y;
};

Point centreOf(Element* element)
{
    auto* widget = kindCast<Widget>(element);
    if (!widget)
        return { -1, -1 };
    const Rect r = widget->getBounds(Space::World);
    return { r.x + r.w / 2, r.y + r.h / 2 };
}

AllButton* buttonWithCommand(Element* within, int command)
{
    for (Element* found : Finder::findAll(within, AllButton::Kind)) {
        if (static_cast<AllButton*>(found)->command() == command)
            return static_cast<AllButton*>(found);
    }
    return nullptr;
}

class PressWherePointerStands : public PackGameTest {
protected:
    void waitForFades()
    {
        for (int n = 0; n < 120 && m_app->transition().running(); ++n)
            frames(1);
        ASSERT_FALSE(m_app->transition().running());
    }

    // A press and release where the pointer already is, with no move before them.
    void pressAndRelease(Point at)
    {
        m_app->dispatchInput(press(at.x, at.y));
        frames(1);
        m_app->dispatchInput(release(at.x, at.y));
        frames(3);
    }

    void clickAt(Element* element)
    {
        const Point at = centreOf(element);
        ASSERT_GE(at.x, 0);
        click(at.x, at.y, 3);
        waitForFades();
    }

    // The first card table with its help closed and the card-game menu open over it.
    void openCardMenu()
    {
        ASSERT_TRUE(m_app->openCardLevel(1));
        LevelArea* area = m_app->elements().levelArea;
        ASSERT_NE(area, nullptr);
        for (int n = 0; n < 600 && area->isOpening(); ++n)
            frames(1);
        waitForFades();
        Dialog* help = m_app->elements().dialogs[14];
        if (help && help->content() && help->content()->hasFlags(FlagRender))
            clickAt(Finder::findFirst<AllButton>(help->content()));
        for (int n = 0; n < 600 && !m_app->autoHint().armed(); ++n)
            frames(1);
        clickAt(m_app->elements().menuButton);
        ASSERT_TRUE(cardMenu()->hasFlags(FlagsVisible));
    }

    Widget* cardMenu() const { return m_app->elements().levelArea->childAt(2); }
};

}

TEST_F(PressWherePointerStands, ResumeGameTakesThePressAfterTheOptionsAreCancelled)
{
    // The menu's Options button keeps its hover while the options are open; the pointer
    // then reaches Resume Game in one move, after the fades or during them.
    enum class Move { AfterTheFades, DuringTheFades };
    struct Case {
        const char* name;
        Move move;
    } cases[] = {
        { "one jump from Cancel to Resume Game", Move::AfterTheFades },
        { "moved while the menu fades back in", Move::DuringTheFades },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        openCardMenu();
        if (HasFatalFailure())
            return;
        const EnvironmentElements& e = m_app->elements();
        clickAt(buttonWithCommand(e.dialogs[CardMenuDialog]->content(), CardMenuOptionsCommand));
        Element* optionsPanel = e.dialogs[CardMenuOptionsDialog]->content();
        ASSERT_TRUE(optionsPanel->hasFlags(FlagsVisible));
        const Point resume = centreOf(e.resumeGameButton);

        const Point cancel = centreOf(buttonWithCommand(optionsPanel, CardMenuOptionsCancelCommand));
        ASSERT_GE(cancel.x, 0);
        click(cancel.x, cancel.y, 3);
        if (c.move == Move::DuringTheFades) {
            ASSERT_TRUE(m_app->transition().running());
            m_app->dispatchInput(motion(resume.x, resume.y));
            waitForFades();
        } else {
            waitForFades();
            m_app->dispatchInput(motion(resume.x, resume.y));
            frames(1);
        }
        ASSERT_TRUE(cardMenu()->hasFlags(FlagsVisible));
        ASSERT_FALSE(optionsPanel->hasFlags(FlagRender));

        pressAndRelease(resume);
        waitForFades();
        EXPECT_FALSE(cardMenu()->hasFlags(FlagRender));
        EXPECT_TRUE(m_app->elements().levelButtonBar->hasFlags(FlagsVisible));
    }
}

TEST_F(PressWherePointerStands, PlayTakesThePressWhenThePointerJumpsOntoItFromAnotherButton)
{
    m_app->begin();
    ASSERT_TRUE(framesUntil([&] { return m_app->currentMode == MainMenu && !m_app->transition().running(); }, 900));
    Container* menu = m_app->elements().mainMenu;
    auto* play = Finder::findFirst<EnterButton>(menu);
    AllButton* options = buttonWithCommand(menu, MainMenuOptionsCommand);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(options, nullptr);
    // The pointer rests on Options, below Play, first.
    const Point rest = centreOf(options);
    m_app->dispatchInput(motion(rest.x, rest.y));
    frames(1);
    ASSERT_EQ(options->state(), static_cast<int>(ButtonState::Hover));

    const Point target = centreOf(play);
    m_app->dispatchInput(motion(target.x, target.y));
    frames(1);
    EXPECT_EQ(options->state(), static_cast<int>(ButtonState::Normal));
    EXPECT_EQ(play->state(), static_cast<int>(ButtonState::Hover));
    pressAndRelease(target);
    // Without a player, Play asks for a name: the menu behind stops taking input.
    EXPECT_FALSE(menu->hasFlags(FlagEvents));
}
