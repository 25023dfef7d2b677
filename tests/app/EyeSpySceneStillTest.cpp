// The eye spy scene at rest on the data pack: the shell may sleep through its frames until
// the clock's next second or the idle notice, and one frame then covers the whole time;
// the effects, the hint and the clue's coming up are never slept through.

#include "PackGameFixture.h"
#include "adventure/EyeSpyAnimation.h"
#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpyClock.h"
#include "adventure/EyeSpyHint.h"
#include "adventure/EyeSpyImage.h"
#include "adventure/EyeSpyPlaylist.h"
#include "adventure/EyeSpySet.h"
#include "app/FrameClock.h"
#include "xui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

using namespace quillory;
using namespace quillory::testing;

namespace {

class EyeSpySceneStill : public PackGameTest {
protected:
    // Stage 3 open, its opening fade over, nothing moving.
    bool openStillScene()
    {
        if (!m_app->openRouteStage(3))
            return false;
        m_area = m_app->elements().eyeSpyArea;
        if (!m_area || !m_area->clock()
            || !framesUntil([&] { return m_app->currentMode == EyeSpy && !m_app->transition().running(); }, 400))
            return false;
        return framesUntil([&] { return m_app->stillFor() > 0.0f; }, 60);
    }

    // One turn of the shell's loop: while the game is still for longer than a frame it
    // sleeps (in whole milliseconds, rounded up) and the next frame covers the sleep;
    // otherwise one frame runs. Gives the seconds the frame advanced by.
    float shellTurn()
    {
        const float still = m_app->stillFor();
        float seconds = FrameSeconds;
        if (still * 1000.0f > static_cast<float>(FrameClock::FramePeriodMs))
            seconds = std::ceil(std::min(still, FrameClock::MaxStillSeconds) * 1000.0f) / 1000.0f;
        m_app->update(m_canvas, seconds);
        ++m_framesRun;
        return seconds;
    }

    // A point of the scene picture outside every object still listed on the page.
    bool missPoint(int& x, int& y) const
    {
        const Rect picture = m_area->scenePicture()->rect();
        for (y = picture.y + 10; y < picture.y + picture.h; y += 10) {
            for (x = picture.x + 10; x < picture.x + picture.w; x += 10) {
                bool onObject = false;
                for (EyeSpySet* set : m_area->playlist()->pageSets()) {
                    for (EyeSpyImage* object : set->objects())
                        onObject = onObject || object->rect().containsPoint(x, y);
                }
                if (!onObject)
                    return true;
            }
        }
        return false;
    }

    EyeSpyArea* m_area { nullptr };
};

}

TEST_F(EyeSpySceneStill, SleepsUntilTheClocksNextSecondAndThatFrameShowsIt)
{
    ASSERT_TRUE(openStillScene());
    const float still = m_app->stillFor();
    EXPECT_LE(still, 1.0f);
    EXPECT_LE(still, m_area->idleTimer());
    const std::string before = m_area->clock()->text();

    // The shell sleeps whole milliseconds: one frame for the sleep turns the clock's second.
    shellTurn();
    EXPECT_NE(m_area->clock()->text(), before);
    EXPECT_EQ(m_app->stillFor(), 0.0f) << "a frame that drew is followed by a frame";
    ASSERT_TRUE(framesUntil([&] { return m_app->stillFor() > 0.0f; }, 10));
    EXPECT_GT(m_app->stillFor(), 0.9f) << "just past a whole second the clock stands for nearly a second";
}

TEST_F(EyeSpySceneStill, SleptThroughEverySecondShowsAndTheIdleNoticeComesOnTime)
{
    ASSERT_TRUE(openStillScene());
    const float noticeDue = m_area->idleTimer();
    std::set<std::string> shown { m_area->clock()->text() };
    float elapsed = 0.0f;
    const int startFrames = m_framesRun;
    for (int turn = 0; turn < 2000 && !m_area->idleNoticeDone(); ++turn) {
        elapsed += shellTurn();
        shown.insert(m_area->clock()->text());
    }
    ASSERT_TRUE(m_area->idleNoticeDone());
    // The notice goes on the frame after its time has run out.
    EXPECT_GE(elapsed, noticeDue);
    EXPECT_LE(elapsed, noticeDue + FrameSeconds + 0.002f);
    EXPECT_TRUE(m_app->transition().running()) << "the idle notice's dialog fades in";
    // Whole seconds were slept through, and still every second was shown.
    EXPECT_LT(m_framesRun - startFrames, static_cast<int>(noticeDue / FrameSeconds) / 3);
    for (int second = static_cast<int>(noticeDue); second >= 0; --second) {
        char text[32];
        std::snprintf(text, sizeof text, "Time:00:%02d", second);
        EXPECT_EQ(shown.count(text), 1u) << text;
    }
}

TEST_F(EyeSpySceneStill, AMissEffectAndTheHintAreSleptThroughOnlyBetweenTheirFrames)
{
    ASSERT_TRUE(openStillScene());
    int x = 0;
    int y = 0;
    ASSERT_TRUE(missPoint(x, y));
    click(x, y, 0);
    ASSERT_FALSE(m_area->effects().empty());
    EXPECT_TRUE(m_area->idleNoticeDone()) << "a press in the picture ends the idle notice";
    for (int turn = 0; turn < 200 && !m_area->effects().empty(); ++turn) {
        EXPECT_LE(m_app->stillFor(), EyeSpyArea::EffectFrameSeconds + 1e-5f);
        shellTurn();
    }
    EXPECT_TRUE(m_area->effects().empty());
    EXPECT_TRUE(framesUntil([&] { return m_app->stillFor() > EyeSpyArea::EffectFrameSeconds; }, 40))
        << "with the effect gone only the clock counts";

    EyeSpyAnimation* hint = m_area->hintAnimation();
    ASSERT_TRUE(hint && m_area->hintButton());
    // The released button is drawn, and its click answered on the next frame.
    clickCentreOf(*m_area->hintButton(), 2);
    ASSERT_TRUE(hint->hasFlags(FlagRender));
    for (int turn = 0; turn < 200 && hint->hasFlags(FlagRender); ++turn) {
        EXPECT_LE(m_app->stillFor(), EyeSpyArea::HintFrameSeconds + 1e-5f);
        shellTurn();
    }
    EXPECT_TRUE(hint->finished());
}

TEST_F(EyeSpySceneStill, TheCluesComingUpIsNeverSleptThrough)
{
    ASSERT_TRUE(openStillScene());
    m_app->executeFaderCommand(EyeSpyArea::SceneFinishedCommand);
    bool clueCounted = false;
    for (int turn = 0; turn < 1000; ++turn) {
        const bool counting = (m_app->routeHooks().clueFoundArmed() && m_app->pictureFader().picture())
            || m_app->pictureFader().armed();
        clueCounted = clueCounted || counting;
        const float seconds = shellTurn();
        if (counting) {
            EXPECT_EQ(seconds, FrameSeconds) << "slept while the clue came up, turn " << turn;
        }
        if (clueCounted && !counting && !m_app->transition().running())
            break;
    }
    EXPECT_TRUE(clueCounted) << "the clue dialog never counted the clue's coming up";
    EXPECT_FALSE(m_app->pictureFader().armed());
}
