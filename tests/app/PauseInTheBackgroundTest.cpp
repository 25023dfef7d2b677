// The pause buttons and the program going to the background, in the orders a player's
// hand and the desktop give them on the real data pack: the focus goes while Pause is held,
// with its release, or a few frames later, when the click may not have run yet, and it may
// come back in between. Whatever the order, the stage is paused exactly while its pause
// panel shows, stays paused in the foreground until the panel is pressed, sleeps while
// paused, and one press on the panel lets it go on.

#include "PackDialogTest.h"

#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpyClock.h"
#include "adventure/LevelArea.h"
#include "cards/CardBoard.h"
#include "xui/Button.h"
#include "xui/Finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

enum class Focus { Lost, Gained };

// A change of the foreground, a number of frames after the release of Pause; a negative
// number comes while the button is still held down.
struct FocusChange {
    int frame;
    Focus focus;
};

struct Order {
    const char* name;
    std::vector<FocusChange> changes;
};

const Order Orders[] = {
    { "lost while Pause is held", { { -1, Focus::Lost } } },
    { "lost with the release", { { 0, Focus::Lost } } },
    { "lost with the release, back before the click", { { 0, Focus::Lost }, { 0, Focus::Gained } } },
    { "lost once the release was drawn", { { 1, Focus::Lost } } },
    { "lost and back once the release was drawn", { { 1, Focus::Lost }, { 1, Focus::Gained } } },
    { "lost, back and lost again before the click", { { 0, Focus::Lost }, { 1, Focus::Gained }, { 1, Focus::Lost } } },
    { "lost after the click ran", { { 2, Focus::Lost } } },
    { "lost well after the click", { { 4, Focus::Lost } } },
};

constexpr int LastChangeFrame = 4;

class PauseInTheBackground : public PackDialogTest {
protected:
    // The pause panel of the screen and the part of the screen that it freezes.
    struct Screen {
        Button* pause { nullptr };
        Widget* panel { nullptr };
        Widget* frozen { nullptr };
    };

    Screen cardTable()
    {
        const EnvironmentElements& e = m_app->elements();
        return { kindCast<Button>(e.pauseButtons[0]), e.levelArea->childAt(1), e.levelButtonBar };
    }

    Screen eyeSpyScene()
    {
        const EnvironmentElements& e = m_app->elements();
        return { kindCast<Button>(e.pauseButtons[1]), e.eyeSpyArea->childAt(1), e.eyeSpyArea->childAt(0) };
    }

    void changeFocus(const Order& order, int frame)
    {
        for (const FocusChange& change : order.changes) {
            if (change.frame != frame)
                continue;
            if (change.focus == Focus::Lost)
                m_app->onFocusLost();
            else
                m_app->onFocusGained();
        }
    }

    // Presses and releases Pause a frame apart as a hand does, the foreground changing in
    // between as the order says; then the frames run out past the order's last change.
    void pauseIn(const Screen& screen, const Order& order)
    {
        const Rect r = screen.pause->getBounds(Space::World);
        const int x = r.x + r.w / 2;
        const int y = r.y + r.h / 2;
        m_app->dispatchInput(motion(x, y));
        frames(1);
        m_app->dispatchInput(press(x, y));
        frames(1);
        changeFocus(order, -1);
        m_app->dispatchInput(release(x, y));
        for (int frame = 0; frame <= LastChangeFrame; ++frame) {
            changeFocus(order, frame);
            frames(1);
        }
        frames(3);
    }

    // What is shown and what runs agree: the panel over a frozen screen with the stage
    // paused, or the screen taking input with nothing paused.
    void expectPaused(const Screen& screen, bool paused, const std::string& when)
    {
        EXPECT_EQ(screen.panel->hasFlags(FlagsVisible), paused) << when;
        EXPECT_EQ(screen.frozen->hasFlags(FlagUpdate | FlagEvents), !paused) << when;
        EXPECT_EQ(m_app->gamePause().pausedByFocus(), paused) << when;
        if (m_app->currentMode == CardGame) {
            EXPECT_EQ(m_app->elements().cardBoard->hasFlags(FlagUpdate), !paused) << when;
        }
    }

    // The paused stage in the background and back, then one press on the panel.
    void playOrder(const Screen& screen, const Order& order)
    {
        const std::string name = order.name;
        pauseIn(screen, order);
        expectPaused(screen, true, name + ", after the focus went");
        // Nothing is left to run when the frozen screen wakes.
        EXPECT_FALSE(screen.pause->clickPending()) << name;
        // The paused card table sleeps: no frame is needed until something happens.
        if (m_app->currentMode == CardGame) {
            EXPECT_TRUE(framesUntil([&] { return m_app->stillFor() > 1.0f; }, 5)) << name;
        }

        m_app->onFocusGained();
        frames(10);
        expectPaused(screen, true, name + ", back in the foreground");

        click(100, 100, 3);
        frames(30);
        expectPaused(screen, false, name + ", after a press on the panel");
    }
};

}

TEST_F(PauseInTheBackground, TheCardTableIsPausedExactlyWhileItsPanelShows)
{
    for (const Order& order : Orders) {
        startGame();
        ASSERT_TRUE(m_app->openCardLevel(1));
        untilTheBoardPlays();
        const Screen table = cardTable();
        ASSERT_TRUE(table.pause && table.panel && table.frozen);
        playOrder(table, order);
    }
}

TEST_F(PauseInTheBackground, TheEyeSpySceneIsPausedExactlyWhileItsPanelShows)
{
    for (const Order& order : Orders) {
        startGame();
        ASSERT_TRUE(m_app->openRouteStage(3));
        waitForFades();
        ASSERT_EQ(m_app->currentMode, EyeSpy);
        const Screen scene = eyeSpyScene();
        ASSERT_TRUE(scene.pause && scene.panel && scene.frozen);
        auto* clock = kindCast<EyeSpyClock>(Finder::findFirst(m_app->elements().eyeSpyArea, EyeSpyClock::Kind));
        ASSERT_NE(clock, nullptr);
        playOrder(scene, order);
        // The scene's clock runs again.
        const float resumed = clock->seconds();
        frames(40);
        EXPECT_NE(clock->seconds(), resumed) << order.name;
    }
}
