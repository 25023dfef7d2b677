// How long the adventure's animated elements say they stay as they are: the eye spy scene's
// clock, objects, effects and idle notice, the map's markers, the main menu's clouds and
// the homecoming. Each case asks the still pass over the element and what it holds, as the
// game asks before it sleeps through frames.

#include "EyeSpyFixtures.h"

#include "adventure/CloudsAnimation.h"
#include "adventure/CloudsImage.h"
#include "adventure/Map.h"
#include "adventure/MapProfile.h"
#include "adventure/SailAnim.h"
#include "xui/FramePasses.h"
#include "xui/Label.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quillory;
using namespace quillory::testing;

namespace {

constexpr float Frame = 0.033f;
// A marker for "nothing will change by itself", so expectAnswers compares it exactly; finite
// answers come out of float subtraction and get a tolerance of 1e-4 s.
constexpr float Forever = Widget::StillForever;

// The answer is a function rather than a number, so each case builds its own fresh scene only when
// its turn comes and leaves nothing behind for the next one.
struct StillCase {
    const char* name;
    std::function<float()> answer;
    float stillFor;
};

void expectAnswers(const std::vector<StillCase>& cases)
{
    for (const StillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Called after the trace is set, so an expectation that fails inside the case's lambda is
        // reported under the case's name too.
        const float still = c.answer();
        if (c.stillFor == Forever)
            EXPECT_EQ(still, Forever);
        else
            EXPECT_NEAR(still, c.stillFor, 1e-4f);
    }
}

// The scene of the fixture with one object on its page, started as a visit starts.
struct OneObjectScene : EyeSpyScene {
    // Members are initialised in the order they are declared, after the base scene is built: the
    // cup must come before the set that lists it, and both exist by the time the constructor body
    // calls start().
    EyeSpyImage* cup = addObject(100, 100);
    EyeSpySet* cups = addSet({ cup }, { "Cup" });

    OneObjectScene() { start(); }
    float still() { return runStillPass(*area); }
};

// Asks a clock on its own, with no update run, so the answer follows from the seconds set. At
// 29.25 the next whole second, 29, is 0.25 s away.
float eyeSpyClockAt(float seconds)
{
    EyeSpyClock clock;
    clock.setSeconds(seconds);
    return runStillPass(clock);
}

struct StandInProfile : MapProfile {
    int32_t stage() const override { return currentStage; }
    void setTextFont(Font*) override { }
    // Cases change this after the map has settled on a stage, which is how they set the marker
    // travelling.
    int32_t currentStage { 0 };
};

// A map laid out as the game's: background, 75 dots, the marker at 76, a free child at 77
// and the eye spy marker at 78 (left out when `withEyeSpyMarker` is false).
struct MapOnStage {
    Map map;
    StandInProfile profile;

    explicit MapOnStage(bool withEyeSpyMarker = true)
    {
        // The bound is inclusive: children 0 to 76, the last being the marker. The map's parts are
        // told apart by child index, so the container added next has to take 77 for the eye spy
        // marker to land on 78.
        for (int32_t i = 0; i <= Map::MarkerChild; ++i) {
            auto* image = new Image;
            image->setRect(0, 0, 8, 8, Notify::No);
            map.add(image);
        }
        map.add(new Container);
        if (withEyeSpyMarker)
            map.add(new Image);
    }

    // Gives the profile and the map the same stage before the one update, so the marker rests
    // there instead of setting off. With attachProfile false the map never hears of the profile.
    float onStage(int32_t stage, bool attachProfile = true)
    {
        profile.currentStage = stage;
        if (attachProfile)
            map.setProfile(&profile);
        map.setStage(stage, true);
        map.update(Frame);
        return runStillPass(map);
    }
};

// Children as the homecoming has them: 1 the ship, 3 and 4 the title, 6 and 7 the closing
// labels.
struct Homecoming {
    SailAnim sail;

    Homecoming()
    {
        // Eight children, 0 to 7, with labels at the four text places and images elsewhere.
        // prepare() comes after the loop because it works on the children already added.
        for (int32_t i = 0; i < 8; ++i) {
            const bool label = i == 3 || i == 4 || i == 6 || i == 7;
            // Label and Image pointers have no common type for the conditional operator, so one
            // side is cast to the base class.
            sail.add(label ? static_cast<Widget*>(new Label) : new Image);
        }
        sail.prepare();
    }

    // Frames until `done` holds, at most `limit`.
    template <class Condition>
    void runUntil(Condition done, int limit = 2000)
    {
        // The condition is tested before each frame, so one that already holds runs none. Reaching
        // the limit is not reported; 2000 frames are 66 s, and a case that depends on the
        // condition should check it afterwards.
        for (int i = 0; i < limit && !done(); ++i)
            runUpdatePass(sail, Frame);
    }
};

}

// The pass gives the shortest wait of all the parts, so each case has to silence the parts it is
// not about. Running 29.5 s of the 30 s visit leaves the clock at 0.5, where it already shows
// 00:00 and answers Forever; setIdleNoticeDone(true) takes out the idle notice.
TEST(StillAnswers, TheEyeSpySceneWaitsForItsClockItsObjectsItsEffectsAndItsIdleNotice)
{
    expectAnswers({
        { "the clock on a whole second changes on the next frame", [] { return eyeSpyClockAt(30.0f); }, 0.0f },
        { "the clock a quarter into its second", [] { return eyeSpyClockAt(29.25f); }, 0.25f },
        { "the clock in its last second shows 00:00 for good", [] { return eyeSpyClockAt(0.5f); }, Forever },
        { "the clock below zero", [] { return eyeSpyClockAt(-4.0f); }, Forever },
        { "a visit 10.25 s in: the clock's next second", [] {
             OneObjectScene s;
             // One long frame leaves 30 - 10.25 = 19.75 s on the clock, 0.75 s from showing 19.
             // The idle notice is much further off, so the clock decides.
             s.frames(1, 10.25f);
             return s.still();
         }, 0.75f },
        { "a visit in its last second: the idle notice", [] {
             OneObjectScene s;
             s.frames(1, 29.5f);
             return s.still();
         }, 0.5f },
        { "the idle timer ran out: the notice goes on the next frame", [] {
             OneObjectScene s;
             s.frames(1, 30.0f);
             return s.still();
         }, 0.0f },
        { "the idle notice given, the clock at 00:00", [] {
             OneObjectScene s;
             // Two frames are needed: the first runs the timer out, the second gives the notice.
             s.frames(2, 30.0f);
             EXPECT_EQ(s.host.idleNotices, 1);
             return s.still();
         }, Forever },
        { "without the idle notice only the clock counts", [] {
             OneObjectScene s;
             s.area->setIdleNoticeDone(true);
             s.frames(1, 29.5f);
             return s.still();
         }, Forever },
        { "a miss runs its effect a frame at a time", [] {
             OneObjectScene s;
             s.frames(1, 29.5f);
             // The cup was placed at 100, 100, so a click here finds nothing and starts the miss
             // effect.
             s.click(300, 250);
             return s.still();
         }, EyeSpyArea::EffectFrameSeconds },
        { "the hint runs its animation a frame at a time", [] {
             OneObjectScene s;
             s.frames(1, 29.5f);
             s.area->requestHint();
             return s.still();
         }, EyeSpyArea::HintFrameSeconds },
        { "a found object waits before it flies", [] {
             OneObjectScene s;
             s.frames(1, 29.5f);
             s.area->setIdleNoticeDone(true);
             s.cup->markFound();
             // Uses up half a second of the found object's wait, and brings the clock to exactly
             // 30 s gone, so only the rest of the wait is left to answer.
             s.frames(1, 0.5f);
             return s.still();
         }, EyeSpyImage::WaitBeforeFlying - 0.5f },
        { "a found object in flight", [] {
             OneObjectScene s;
             s.area->setIdleNoticeDone(true);
             s.cup->markFound();
             // One frame covers the whole wait; the ordinary frame after it has the object flying.
             s.frames(1, EyeSpyImage::WaitBeforeFlying);
             s.frames(1);
             return s.still();
         }, 0.0f },
        { "a found object flown off, the clock at 00:00", [] {
             OneObjectScene s;
             s.area->setIdleNoticeDone(true);
             s.frames(1, 30.0f);
             s.cup->markFound();
             s.frames(1, EyeSpyImage::WaitBeforeFlying);
             s.frames(40);
             EXPECT_TRUE(s.cup->isGone());
             return s.still();
         }, Forever },
        { "the page is empty: the scene-finished notice is due", [] {
             OneObjectScene s;
             s.area->setIdleNoticeDone(true);
             s.frames(1, 30.0f);
             s.area->markSceneComplete();
             return s.still();
         }, 0.0f },
    });
}

// Stage 5 is a card board stage, 3 an eye spy stage and 75 the end of the route. A pulsing or
// travelling marker needs every frame, so the answer is either 0 or Forever, with nothing between.
TEST(StillAnswers, TheMapIsStillOnlyWhenInert)
{
    expectAnswers({
        { "a marker resting on a card board stage pulses", [] { return MapOnStage().onStage(5); }, 0.0f },
        { "the eye spy marker waiting at an eye spy stage pulses", [] { return MapOnStage().onStage(3); }, 0.0f },
        { "a travelling marker steps every frame", [] {
             MapOnStage m;
             m.onStage(5);
             m.profile.currentStage = 6;
             m.map.update(Frame);
             // A resting marker answers 0 as well, so this check is what shows that the marker is
             // really under way.
             EXPECT_TRUE(m.map.moving());
             return runStillPass(m.map);
         }, 0.0f },
        { "the journey's end hides both markers", [] { return MapOnStage().onStage(75); }, Forever },
        { "without a profile", [] { return MapOnStage().onStage(5, false); }, Forever },
        { "without the eye spy marker", [] { return MapOnStage(false).onStage(5); }, Forever },
    });
}

TEST(StillAnswers, TheCloudsWaitBetweenTheirFades)
{
    expectAnswers({
        { "a drifting cloud", [] {
             CloudsImage cloud;
             cloud.setDrift(10.0f, 0.5f, -300, 800);
             return runStillPass(cloud);
         }, 0.0f },
        { "a cloud without speed at its place", [] {
             CloudsImage cloud;
             cloud.setDrift(10.0f, 0.0f, -300, 800);
             cloud.update(Frame);
             return runStillPass(cloud);
         }, Forever },
        { "a cloud without speed outside its run comes back in", [] {
             CloudsImage cloud;
             // Place 900 lies beyond the run of -300 to 800. No update is run first, so the cloud
             // still has to be brought back and must not answer Forever, even with no speed.
             cloud.setDrift(900.0f, 0.0f, -300, 800);
             return runStillPass(cloud);
         }, 0.0f },
        { "the sky fading its first picture in", [] {
             CloudsAnimation sky;
             sky.add(new Image);
             sky.update(Frame);
             return runStillPass(sky);
         }, 0.0f },
        { "the sky holding a picture, 3 s of its hold gone", [] {
             CloudsAnimation sky;
             sky.add(new Image);
             sky.add(new Image);
             // Runs the first picture's fade to its end, so that the hold has just begun and the
             // single 3 s update below counts against the hold alone.
             for (int i = 0; i < 1000 && sky.starting(); ++i)
                 sky.update(Frame);
             sky.update(3.0f);
             return runStillPass(sky);
         }, CloudsAnimation::HoldSeconds - 3.0f },
        { "the sky crossfading", [] {
             CloudsAnimation sky;
             sky.add(new Image);
             sky.add(new Image);
             for (int i = 0; i < 1000 && sky.starting(); ++i)
                 sky.update(Frame);
             // A whole hold in one update brings the sky to the start of its crossfade.
             sky.update(CloudsAnimation::HoldSeconds);
             EXPECT_TRUE(sky.crossfading());
             return runStillPass(sky);
         }, 0.0f },
    });
}

TEST(StillAnswers, TheHomecomingMovesUntilItsClosingWordsAreIn)
{
    expectAnswers({
        { "prepared, not started", [] {
             Homecoming h;
             return runStillPass(h.sail);
         }, Forever },
        { "the title fading in", [] {
             Homecoming h;
             h.sail.start();
             return runStillPass(h.sail);
         }, 0.0f },
        { "the title in: the ship fades in on the next frame", [] {
             Homecoming h;
             h.sail.start();
             // One update as long as the fade fills the title in, yet the wait for it ends only on
             // the following update. Answering Forever here would leave the ship unseen, as no
             // frame would come to start its fade.
             runUpdatePass(h.sail, SailAnim::TitleFadeSeconds);
             EXPECT_TRUE(h.sail.waitingForTitle());
             return runStillPass(h.sail);
         }, 0.0f },
        { "the ship sailing", [] {
             Homecoming h;
             h.sail.start();
             h.runUntil([&] { return h.sail.sailing(); });
             return runStillPass(h.sail);
         }, 0.0f },
        { "home, the closing words in", [] {
             Homecoming h;
             h.sail.start();
             h.runUntil([&] { return h.sail.isFinished(); });
             // Tells a finished voyage from a runUntil that gave up at its limit.
             EXPECT_TRUE(h.sail.isFinished());
             // The closing labels' fades end a frame after they are in.
             runUpdatePass(h.sail, Frame);
             return runStillPass(h.sail);
         }, Forever },
    });
}
