// The card table at rest: the shell may sleep through its frames until the clock's next
// second or the automatic hint, and one frame then covers the whole time.

#include "PackGameFixture.h"
#include "adventure/LevelArea.h"
#include "app/FrameClock.h"
#include "xui/Clock.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

class CardTableStill : public PackGameTest {
protected:
    // Level 1 open, its opening over and the board handed to the player, nothing moving.
    bool openStillTable()
    {
        if (!m_app->openRouteStage(0))
            return false;
        LevelArea* area = m_app->elements().levelArea;
        if (!area || !framesUntil([&] { return !area->isOpening() && m_app->autoHint().armed(); }, 600))
            return false;
        return framesUntil([&] { return m_app->stillFor() > 0.0f; }, 300);
    }
};

}

TEST_F(CardTableStill, SleepsUntilTheClocksNextSecondAndThatFrameShowsIt)
{
    ASSERT_TRUE(openStillTable());
    Clock* clock = m_app->elements().clock;
    ASSERT_NE(clock, nullptr);
    const float still = m_app->stillFor();
    EXPECT_GT(still, 0.0f);
    EXPECT_LE(still, 1.0f);
    EXPECT_LE(still, FrameClock::MaxStillSeconds);
    const std::string before = clock->text();

    // One frame for the whole still time: the clock's second turns and is drawn.
    m_app->update(m_canvas, still);
    EXPECT_NE(clock->text(), before);
    EXPECT_EQ(m_app->stillFor(), 0.0f) << "a frame that drew is followed by a frame";
    ASSERT_TRUE(framesUntil([&] { return m_app->stillFor() > 0.0f; }, 10));
    // Now on a whole second, the clock stands for nearly a second.
    EXPECT_GT(m_app->stillFor(), 0.9f);
}

TEST_F(CardTableStill, TheAutomaticHintCutsTheSleepShortAndInputEndsIt)
{
    ASSERT_TRUE(openStillTable());
    m_app->update(m_canvas, m_app->stillFor());
    ASSERT_TRUE(framesUntil([&] { return m_app->stillFor() > 0.9f; }, 10));

    // A quarter of a second before the hint is due, the sleep ends then.
    m_app->autoHint().advance(m_app->autoHint().remaining() - 0.25f, AutoHints::On, CardGame);
    EXPECT_NEAR(m_app->stillFor(), 0.25f, 0.001f);
    m_app->options().autoHints = false;
    EXPECT_GT(m_app->stillFor(), 0.9f) << "without automatic hints only the clock counts";
    m_app->options().autoHints = true;

    // A press on the Pause button starts a fade at once: nothing is still while it runs.
    click(578, 543);
    EXPECT_EQ(m_app->stillFor(), 0.0f);
}

TEST_F(CardTableStill, OtherScreensAreLeftToTheIdleWait)
{
    m_app->begin();
    frames(3);
    EXPECT_EQ(m_app->stillFor(), 0.0f);
}
