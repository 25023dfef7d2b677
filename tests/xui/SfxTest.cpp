/*
 * Plays short sounds through Sfx and pulls the mixed output with mixFrames, which also moves the
 * sound forward, so the test decides how much time passes. A sample is loaded from memory or by
 * name first; play, pause, resume and stop then act on it. The checks read both the reported state
 * and the mixed values.
 */
#include "platform/AudioFixtures.h"
#include "platform/DataPackFixture.h"
#include "platform/ResourceLibrary.h"
#include "xui/Sfx.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

using SfxTest = AudioTest;

TEST_F(SfxTest, PlaysPausesResumesAndStops)
{
    // The ramp's value tells the play position: after 500 mixed frames the next one reads 500. The
    // 100 frames mixed during the pause are silent and do not count, or resume would give 600.
    Bytes ramp = rampWav(2000);
    Sfx sfx;
    ASSERT_TRUE(sfx.loadFromMemory(ramp.data(), size32(ramp)));
    EXPECT_TRUE(sfx.isKindOf(21));
    EXPECT_TRUE(sfx.isKindOf(16));
    EXPECT_FALSE(sfx.isPlaying());

    sfx.play();
    EXPECT_TRUE(sfx.isPlaying());
    mixFrames(500);
    sfx.pause();
    EXPECT_TRUE(sfx.isPaused());
    EXPECT_FALSE(sfx.isPlaying());
    EXPECT_EQ(peak(mixFrames(100)), 0);
    sfx.resume();
    EXPECT_EQ(mixFrames(1)[0], 500);

    // Playing again while it sounds starts it over on its one channel.
    sfx.play();
    EXPECT_EQ(mixFrames(1)[0], 0);
    sfx.stop();
    EXPECT_FALSE(sfx.isPlaying());
    EXPECT_EQ(peak(mixFrames(100)), 0);
}

TEST_F(SfxTest, EndedSoundIsNotRevivedByResume)
{
    Bytes tone = constantWav(100, 4000);
    Sfx sfx;
    ASSERT_TRUE(sfx.loadFromMemory(tone.data(), size32(tone)));
    sfx.play();
    // 200 frames run past the end of the tone, so the sound stops by itself before resume is
    // tried.
    mixFrames(200);
    EXPECT_FALSE(sfx.isPlaying());
    sfx.resume();
    EXPECT_FALSE(sfx.isPlaying());
    EXPECT_EQ(peak(mixFrames(50)), 0);
}

TEST_F(SfxTest, LoopSettingTakesEffectAtTheNextLoad)
{
    Bytes tone = constantWav(100, 4000);
    Sfx sfx;
    sfx.setLoop(true);
    ASSERT_TRUE(sfx.loadFromMemory(tone.data(), size32(tone)));
    sfx.play();
    mixFrames(1000);
    EXPECT_TRUE(sfx.isPlaying());
    EXPECT_EQ(mixFrames(1)[0], 4000);

    // The getter changes at once, but the loaded sample keeps looping through 1000 more frames;
    // the reload below picks up the setting.
    sfx.setLoop(false);
    EXPECT_TRUE(sfx.loop() == false);
    mixFrames(1000);
    EXPECT_TRUE(sfx.isPlaying());
    ASSERT_TRUE(sfx.loadFromMemory(tone.data(), size32(tone)));
    sfx.play();
    mixFrames(1000);
    EXPECT_FALSE(sfx.isPlaying());
}

TEST_F(SfxTest, WithoutASampleEveryOperationDoesNothing)
{
    Bytes junk { 'R', 'I', 'F', 'F', 1, 2, 3 };
    Sfx sfx;
    EXPECT_FALSE(sfx.loadFromMemory(junk.data(), size32(junk)));
    EXPECT_FALSE(sfx.load("no such sound.wav"));
    EXPECT_EQ(sfx.sample(), 0u);
    sfx.play();
    sfx.pause();
    sfx.resume();
    sfx.stop();
    EXPECT_EQ(sfx.channel(), 0u);
    EXPECT_FALSE(sfx.isPlaying());
    EXPECT_FALSE(sfx.isPaused());
    EXPECT_EQ(peak(mixFrames(100)), 0);
}

TEST_F(SfxTest, LoadsByNameFromTheDataLibrary)
{
    TempFolder folder;
    writeBytes(folder.file("chime.wav"), constantWav(100, 4000));
    writeBytes(folder.file("tune.ogg"), makeOgg(0.3, 1, 22050, 440.0, 0.5f));
    writeBytes(folder.file("empty.wav"), {});
    writeBytes(folder.file("broken.ogg"), { 'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0 });
    ASSERT_TRUE(ResourceLibrary::instance().open(folder.path()));
    struct Case {
        const char* name;
        bool loads;
    };
    // CHIME.WAV finds chime.wav, so letter case does not matter. Empty, broken and missing files
    // fail alike: the sample stays 0 and play does nothing.
    for (Case c : { Case { "chime.wav", true }, Case { "CHIME.WAV", true }, Case { "tune.ogg", true },
             Case { "empty.wav", false }, Case { "broken.ogg", false }, Case { "missing.wav", false } }) {
        Sfx sfx;
        EXPECT_EQ(sfx.load(c.name), c.loads) << c.name;
        EXPECT_EQ(sfx.sample() != 0, c.loads) << c.name;
        sfx.play();
        EXPECT_EQ(sfx.isPlaying(), c.loads) << c.name;
    }
    // The library is one shared instance, so it is closed before the next test.
    ResourceLibrary::instance().close();
}

TEST_F(SfxTest, FailedReloadDropsTheOldSample)
{
    Bytes tone = constantWav(100, 4000);
    Sfx sfx;
    ASSERT_TRUE(sfx.loadFromMemory(tone.data(), size32(tone)));
    // The failed load has already let go of the old sample, so play has nothing to sound.
    EXPECT_FALSE(sfx.loadFromMemory(tone.data(), 0));
    EXPECT_EQ(sfx.sample(), 0u);
    sfx.play();
    EXPECT_EQ(peak(mixFrames(50)), 0);
}

}
