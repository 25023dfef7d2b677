/*
 * Plays small eye spy scenes built in code and checks what a press, a hint request or passing time
 * does to the area. A press goes through the area's event handling, which either finds an object
 * and lifts it out of the scene or starts a miss effect; frames() then moves flights, effects and
 * the idle timer on. The recording host collects what the area reports back, namely the idle
 * notice and the command at the scene's end. Each case builds a fresh scene, because finds,
 * effects and timers stay in the area until resetScene().
 */
#include "EyeSpyFixtures.h"

#include "xui/Sfx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

// Two objects in one set and one in another, all on the page.
struct TwoSetScene : EyeSpyScene {
    EyeSpyImage* cup1 = addObject(100, 100);
    EyeSpyImage* cup2 = addObject(200, 100);
    EyeSpyImage* bell = addObject(300, 200);
    EyeSpySet* cups = addSet({ cup1, cup2 }, { "Cup", "2 Cups" });
    EyeSpySet* bells = addSet({ bell }, { "Bell" });

    // Runs after the members above have put the objects and sets into the scene and play list,
    // which start() needs in order to lay out the page.
    TwoSetScene() { start(); }
    int running() const { return static_cast<int>(area->effects().size()); }
};

TEST(EyeSpyParts, ResolvedFromThePanelWithTheirFrameTimes)
{
    TwoSetScene s;
    EXPECT_EQ(s.area->playlist(), s.playlist);
    EXPECT_EQ(s.area->clock(), s.clock);
    EXPECT_EQ(s.area->hintButton(), s.hintButton);
    EXPECT_EQ(s.hintButton->area(), s.area.get());
    EXPECT_EQ(s.area->hintAnimation(), s.hintAnimation);
    EXPECT_EQ(s.area->missEffect(), s.missEffect);
    EXPECT_EQ(s.area->foundEffect(), s.foundEffect);
    // The fixture sets no frame times, so these values, in seconds, come from the area's own
    // setup.
    EXPECT_FLOAT_EQ(s.hintAnimation->frameInterval(), 0.14f);
    EXPECT_FLOAT_EQ(s.missEffect->frameInterval(), 0.09f);
    EXPECT_FLOAT_EQ(s.foundEffect->frameInterval(), 0.09f);
    EXPECT_EQ(s.area->scenePicture(), s.picture);
}

TEST(EyeSpyClicks, OnlyALeftPressOnAVisiblePixelOfAListedObjectFindsIt)
{
    struct Case {
        const char* what;
        int x, y;
        uint8_t button;
        bool consumed;
        int effects;
        bool cupFound;
    };
    // A find returns false and a miss true, though both start one effect; a press that is neither
    // returns false and starts none. The cup covers x 100 to 119, so 120 is the first pixel beside
    // it but still inside the 400 x 300 picture, and counts as a miss. At (102, 102) the press
    // meets the transparent 5 x 5 corner.
    const Case cases[] = {
        { "opaque pixel of the cup", 110, 110, 1, false, 1, true },
        { "transparent corner inside the cup's rectangle", 102, 102, 1, true, 1, false },
        { "empty picture", 50, 250, 1, true, 1, false },
        { "right button on the cup", 110, 110, 3, false, 0, false },
        { "outside the picture", 600, 400, 1, false, 0, false },
        { "just past the cup's right edge", 120, 110, 1, true, 1, false },
    };
    for (const Case& c : cases) {
        TwoSetScene s;
        EXPECT_EQ(s.click(c.x, c.y, c.button), c.consumed) << c.what;
        EXPECT_EQ(s.running(), c.effects) << c.what;
        EXPECT_EQ(s.cup1->isFound(), c.cupFound) << c.what;
        EXPECT_EQ(s.area->foundList().size(), c.cupFound ? 1u : 0u) << c.what;
    }
}

// While the scene's panel takes no input (the scene's menu or pause cover lies over it),
// a press in the picture belongs to what lies over the scene: nothing is found, no miss
// plays, and the press is passed on to the buttons in front.
TEST(EyeSpyClicks, APressWhileThePanelIsFrozenIsPassedOn)
{
    // One press on the cup and one on an empty spot: with input on, the first would be a find and
    // the second a miss.
    for (const auto& [x, y] : { std::pair { 110, 110 }, { 50, 250 } }) {
        TwoSetScene s;
        s.panel->clearFlags(FlagEvents);
        EXPECT_FALSE(s.click(x, y, 1)) << x << "," << y;
        EXPECT_EQ(s.running(), 0);
        EXPECT_FALSE(s.cup1->isFound());
        EXPECT_TRUE(s.area->foundList().empty());
        // Given its input back, the scene finds the cup again.
        s.panel->setFlags(FlagEvents, true);
        EXPECT_EQ(s.click(110, 110, 1), false);
        EXPECT_TRUE(s.cup1->isFound());
    }
}

TEST(EyeSpyClicks, AFoundObjectIsLiftedAboveTheSceneAndASecondPressOnItMisses)
{
    TwoSetScene s;
    // Read before the press, because finding the cup moves it from the scene to the area.
    const int homeIndex = s.scene->indexOf(s.cup1);
    ASSERT_FALSE(s.click(110, 110));
    EXPECT_EQ(s.cup1->parent(), s.area.get());
    EXPECT_EQ(s.area->childAt(s.area->count() - 1), s.cup1);
    EXPECT_EQ(s.cup1->homeIndex(), homeIndex);
    EXPECT_EQ(s.cup1->homeY(), 100);
    // The found effect's copy runs centred on the object; the template stays hidden.
    ASSERT_EQ(s.running(), 1);
    const EyeSpyAnimation* copy = s.area->effects()[0];
    EXPECT_EQ(copy->parent(), s.panel);
    // The 10 pixel effect is centred on the 20 pixel cup: 100 + (20 - 10) / 2 = 105.
    EXPECT_EQ(copy->x(), 105);
    EXPECT_EQ(copy->y(), 105);
    EXPECT_TRUE(copy->hasFlags(FlagsVisible));
    EXPECT_FALSE(s.foundEffect->hasFlags(FlagRender));

    EXPECT_TRUE(s.click(110, 110));
    // Still one entry: the set's name while both cups were to be found, then the scene number 0 in
    // brackets.
    EXPECT_EQ(s.area->foundList(), (std::vector<std::string> { "2 Cups (0)" }));
    EXPECT_EQ(s.running(), 2);
    // The miss gives the same number by another way: pressed at 110, less half the effect's width
    // of 10.
    EXPECT_EQ(s.area->effects()[1]->x(), 105);
}

TEST(EyeSpyClicks, OverlappingObjectsGiveTheFirstOfTheEarliestSetOnThePage)
{
    EyeSpyScene s;
    EyeSpyImage* under = s.addObject(100, 100);
    EyeSpyImage* over = s.addObject(105, 105);
    s.addSet({ under }, { "Fork" });
    s.addSet({ over }, { "Spoon" });
    s.start();
    // Read back from the page, so the test does not depend on the order in which the sets were
    // laid out.
    EyeSpyImage* first = s.playlist->pageSet(0)->objects()[0];
    EyeSpyImage* second = s.playlist->pageSet(1)->objects()[0];
    // Opaque in both pictures: offset (12, 12) in the lower object and (7, 7) in the upper, each
    // beyond the transparent corner.
    s.click(112, 112);
    EXPECT_TRUE(first->isFound());
    EXPECT_FALSE(second->isFound());
    EXPECT_EQ(s.area->foundList().size(), 1u);
}

TEST(EyeSpyClicks, AnObjectOffThePageIsNotFound)
{
    EyeSpyScene s;
    for (int i = 0; i < 7; ++i)
        s.addSet({ s.addObject(30 * i, 10) }, { "Thing" });
    s.start();
    EyeSpySet* offPage = nullptr;
    // Seven sets are one more than the page takes, and the one left over is not rendered. The cast
    // holds because the fixture puts only sets into the play list.
    for (Widget* child : s.playlist->children()) {
        if (!child->hasFlags(FlagRender))
            offPage = static_cast<EyeSpySet*>(child);
    }
    ASSERT_TRUE(offPage);
    EyeSpyImage* object = offPage->objects()[0];
    EXPECT_TRUE(s.click(object->x() + 10, object->y() + 10));
    EXPECT_FALSE(object->isFound());
}

TEST(EyeSpyEffects, TenQuickMissesRunTenCopiesThatAreDeletedAsTheyEnd)
{
    TwoSetScene s;
    const int panelChildren = s.panel->count();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(s.click(20 + 5 * i, 250));
    EXPECT_EQ(s.running(), 10);
    // The copies are children of the panel, so both counts must return to where they were; a copy
    // dropped only from the effect list would stay in the panel.
    EXPECT_EQ(s.panel->count(), panelChildren + 10);
    // Three frames ping-pong: the end comes on stepping on from the last frame.
    s.frames(10, 0.1f);
    EXPECT_EQ(s.running(), 0);
    EXPECT_EQ(s.panel->count(), panelChildren);
}

TEST(EyeSpyHints, TheHintNeverLandsOnAFoundObject)
{
    TwoSetScene s;
    s.click(110, 110);
    s.click(310, 210);
    // Only the second cup is left; it sits at (200, 100), so the hint is centred at (205, 105).
    for (int i = 0; i < 40; ++i) {
        // Asked 40 times, so that a choice which could sometimes fall on a found object has many
        // chances to show it.
        s.area->requestHint();
        EXPECT_EQ(s.hintAnimation->x(), 205);
        EXPECT_EQ(s.hintAnimation->y(), 105);
        EXPECT_TRUE(s.hintAnimation->hasFlags(FlagsVisible));
        EXPECT_EQ(s.hintAnimation->currentFrame(), 0);
    }
    EXPECT_TRUE(s.area->hintShown());
}

TEST(EyeSpyHints, AHintsTargetsAreAlwaysObjectsStillToFind)
{
    TwoSetScene s;
    s.click(110, 110);
    for (int i = 0; i < 40; ++i) {
        s.area->requestHint();
        const Rect hint = s.hintAnimation->rect();
        // The second cup at (200, 100) and the bell at (300, 200) each give their corner plus 5;
        // the found first cup would give (105, 105).
        const bool onCup2 = hint.x == 205 && hint.y == 105;
        const bool onBell = hint.x == 305 && hint.y == 205;
        EXPECT_TRUE(onCup2 || onBell) << hint.x << "," << hint.y;
    }
}

TEST(EyeSpyHints, WithNothingLeftToFindOnlyTheHintFlagChangesAndTheSceneStillEnds)
{
    TwoSetScene s;
    for (auto [x, y] : { std::pair { 110, 110 }, { 210, 110 }, { 310, 210 } })
        s.click(x, y);
    s.area->requestHint();
    EXPECT_TRUE(s.area->hintShown());
    // The scene's end waits for a running hint, so a request without a target must not leave one
    // on show, or the command below would not come.
    EXPECT_FALSE(s.hintAnimation->hasFlags(FlagRender));
    s.frames(200);
    EXPECT_EQ(s.host.commands, (std::vector<int> { 151 }));
}

TEST(EyeSpyIdle, TheNoticeComesOnceAfterThirtySecondsWithoutAPressInThePicture)
{
    struct Case {
        const char* what;
        bool pressFirst;
        bool autoHintsOff;
        int notices;
    };
    // After a press, the 32 s that follow bring no notice although they exceed 30 s, so a press
    // calls it off for the visit instead of restarting the count. Marking the notice as done
    // beforehand has the same effect.
    const Case cases[] = {
        { "no press", false, false, 1 },
        { "a press in the picture first", true, false, 0 },
        { "automatic hints off", false, true, 0 },
    };
    for (const Case& c : cases) {
        TwoSetScene s;
        if (c.autoHintsOff)
            s.area->setIdleNoticeDone(true);
        if (c.pressFirst)
            s.click(50, 250);
        s.frames(29, 1.0f);
        EXPECT_EQ(s.host.idleNotices, 0) << c.what;
        s.frames(3, 1.0f);
        EXPECT_EQ(s.host.idleNotices, c.notices) << c.what;
        // A further press and another minute must not bring a second notice.
        s.click(50, 250);
        s.frames(60, 1.0f);
        EXPECT_EQ(s.host.idleNotices, c.notices) << c.what;
    }
}

TEST(EyeSpyIdle, ANewVisitArmsTheNoticeAgain)
{
    TwoSetScene s;
    s.frames(32, 1.0f);
    ASSERT_EQ(s.host.idleNotices, 1);
    // Starts the visit over without a press, so the count of 30 s runs again from the beginning.
    s.area->resetScene();
    s.frames(32, 1.0f);
    EXPECT_EQ(s.host.idleNotices, 2);
}

// Finds every object, waits for all flights, and counts frames until the scene's end.
TEST(EyeSpyEnd, TheSceneEndsOnlyAfterEveryEffectAndTheHintHaveEnded)
{
    struct Case {
        const char* what;
        int missesAtTheEnd;
        bool hintAtTheEnd;
    };
    const Case cases[] = {
        { "no effect running", 0, false },
        { "misses running", 3, false },
        { "hint running", 0, true },
    };
    for (const Case& c : cases) {
        TwoSetScene s;
        s.click(110, 110);
        s.click(210, 110);
        // About 4 s, enough for both cups to fly off and their effects to end, so that only the
        // bell can hold up the scene's end.
        s.frames(120);
        s.click(310, 210);
        // Start the last effects just before the bell has flown out of the picture.
        for (int i = 0; i < 200 && s.bell->y() > 0; ++i)
            s.frames(1);
        // The effects below must start while the bell is still in flight; otherwise the scene
        // could end before they run.
        ASSERT_FALSE(s.bell->isGone()) << c.what;
        for (int i = 0; i < c.missesAtTheEnd; ++i)
            s.click(20, 250);
        if (c.hintAtTheEnd) {
            // Nothing is left to find, so the hint is put up by hand as if it had been
            // asked for a moment earlier.
            s.area->requestHint();
            s.hintAnimation->setFinished(false);
            s.hintAnimation->restartFrames();
            s.hintAnimation->setFlags(FlagsVisible, true);
        }
        for (int i = 0; i < 200 && !s.bell->isGone(); ++i)
            s.frames(1);
        ASSERT_TRUE(s.bell->isGone()) << c.what;
        // The area's own update ran before the bell's in that frame: one more frame.
        s.frames(1);
        const bool anythingRunning = c.missesAtTheEnd > 0 || c.hintAtTheEnd;
        // The command must be out already when nothing runs, and still held back when a miss or
        // the hint does.
        EXPECT_EQ(s.host.commands.empty(), anythingRunning) << c.what;
        s.frames(60);
        EXPECT_EQ(s.host.commands, (std::vector<int> { 151 })) << c.what;
        // The completed state is cleared once reported, which keeps the command from being sent
        // again in later frames.
        EXPECT_FALSE(s.area->sceneComplete()) << c.what;
    }
}

TEST(EyeSpyFoundList, RoundTripAndEntriesToldApartByTheSceneNumber)
{
    EyeSpyArea area;
    const std::vector<std::string> list { "Key (0)", "Key (2)", "3 Keys (1)" };
    area.setFoundList(list);
    EXPECT_EQ(area.foundList(), list);
    area.clearFoundList();
    EXPECT_TRUE(area.foundList().empty());

    // The same bell found under two scene numbers gives two different entries, "Bell (0)" and
    // "Bell (2)".
    for (int scene : { 0, 2 }) {
        TwoSetScene s;
        s.area->setSceneNumber(scene);
        s.click(310, 210);
        EXPECT_EQ(s.area->foundList(), (std::vector<std::string> { "Bell (" + std::to_string(scene) + ")" }));
    }
}

TEST(EyeSpyRestore, AVisitRestoresFoundObjectsToTheirPlaceAndTheClockToThirty)
{
    TwoSetScene s;
    const int homeIndex = s.scene->indexOf(s.cup1);
    s.click(110, 110);
    s.frames(120);
    // The flight has to be over first, so that the reset below is tested on a cup that has left
    // its parent, its place among the siblings and its height.
    ASSERT_TRUE(s.cup1->isGone());
    s.area->resetScene();
    EXPECT_FALSE(s.cup1->isFound());
    EXPECT_EQ(s.cup1->parent(), s.scene);
    EXPECT_EQ(s.scene->indexOf(s.cup1), homeIndex);
    EXPECT_EQ(s.cup1->y(), 100);
    EXPECT_TRUE(s.cup1->hasFlags(FlagUpdate | FlagRender));
    EXPECT_EQ(s.clock->text(), "Time:00:30");
    EXPECT_FLOAT_EQ(s.area->idleTimer(), 30.0f);
}

TEST(EyeSpySounds, SlotsOutsideTheThreeAreIgnored)
{
    EyeSpyArea area;
    Sfx sound;
    // The nearest numbers on either side of the valid slots 0 to 2.
    for (int slot : { -1, 3 }) {
        area.setSound(slot, &sound);
        EXPECT_EQ(area.sound(slot), nullptr);
    }
    area.setSound(EyeSpySound::ClueReveal, &sound);
    EXPECT_EQ(area.sound(2), &sound);
    // Nothing is expected of the sound itself; the call only has to return with an Sfx that was
    // given no data.
    area.playClueRevealSound();
}

}
