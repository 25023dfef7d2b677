/*
 * Checks how volumes reach the audio library: the conversion of a fraction to a level from 0 to
 * 100, the clamping of whole-number levels, and what can be heard in the mixed output. Music goes
 * to the stream volume and effects to the sample volume, and neither may influence the other. The
 * last test plays both at once and separates them by statistics of the samples, so the two signals
 * must stay different in kind.
 */
#include "AudioFixtures.h"
#include "platform/MusicStream.h"
#include "platform/SoundSample.h"
#include "platform/VolumeControl.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quillory;
using namespace quillory::testing;

namespace {

using VolumeControlTest = AudioTest;

TEST(VolumeConversionTest, FractionsBecomeLibraryVolumes)
{
    struct Case {
        float volume;
        int library;
    };
    // 0.999 × 100 is 99.9 and must give 99, so the fraction is cut off, not rounded. The
    // infinities end at the nearer limit, and a value that is not a number becomes silence.
    for (Case c : { Case { 1.5f, 100 }, Case { -0.2f, 0 }, Case { 0.0f, 0 }, Case { 1.0f, 100 }, Case { 0.5f, 50 },
             Case { 0.999f, 99 }, Case { 0.005f, 0 }, Case { std::numeric_limits<float>::infinity(), 100 },
             Case { -std::numeric_limits<float>::infinity(), 0 }, Case { std::numeric_limits<float>::quiet_NaN(), 0 } }) {
        EXPECT_EQ(VolumeControl::toLibraryVolume(c.volume), c.library) << c.volume;
    }
}

TEST_F(VolumeControlTest, StoredAndPreviewedVolumesAreClampedAndSentAtOnce)
{
    VolumeControl::applyMusicVolume(50);
    VolumeControl::applySoundVolume(75);
    EXPECT_EQ(audio::streamVolume(), 50);
    EXPECT_EQ(audio::sampleVolume(), 75);
    VolumeControl::previewMusicVolume(150);
    VolumeControl::previewSoundVolume(-3);
    EXPECT_EQ(audio::streamVolume(), 100);
    EXPECT_EQ(audio::sampleVolume(), 0);
    // Leaving the options with cancel sends the stored options again.
    VolumeControl::applyMusicVolume(50);
    VolumeControl::applySoundVolume(75);
    EXPECT_EQ(audio::streamVolume(), 50);
    EXPECT_EQ(audio::sampleVolume(), 75);
}

TEST_F(VolumeControlTest, MusicAndSoundVolumesActSeparatelyWhileBothPlay)
{
    Bytes effect = constantWav(1000, 6000);
    Bytes music = makeOgg(1.0, 2, 44100, 440.0, 0.3f);
    SoundSample sfx;
    sfx.setLoop(true);
    ASSERT_TRUE(sfx.loadFromMemory(effect.data(), size32(effect)));
    MusicStream stream;
    ASSERT_TRUE(stream.loadFromMemory(music.data(), size32(music)));
    sfx.play();
    stream.play();
    mixFrames(4410);

    // The effect is a constant offset and the music a sine around it: the mean shows the
    // effect's level, the spread around the mean the music's.
    auto measure = [] {
        // At 44100 frames a second, 8820 frames hold 88 whole periods of 440 Hz, so the sine
        // cancels out of the mean.
        std::vector<int16_t> out = mixFrames(8820);
        double mean = 0.0;
        for (int16_t s : out)
            mean += s;
        mean /= static_cast<double>(out.size());
        double spread = 0.0;
        for (int16_t s : out)
            spread += (s - mean) * (s - mean);
        return std::pair<double, double>(mean, std::sqrt(spread / static_cast<double>(out.size())));
    };
    VolumeControl::applyMusicVolume(100);
    VolumeControl::applySoundVolume(100);
    auto [effectFull, musicFull] = measure();
    EXPECT_NEAR(effectFull, 6000, 100);
    // The root mean square of a sine is its peak divided by the root of two: 0.3 × 32767 / 1.414
    // is about 6951.
    EXPECT_NEAR(musicFull, 0.3 * 32767 / std::sqrt(2.0), 700);

    VolumeControl::previewMusicVolume(0);
    auto [effectAlone, musicSilent] = measure();
    EXPECT_NEAR(effectAlone, 6000, 5);
    EXPECT_LT(musicSilent, 5);

    VolumeControl::previewMusicVolume(100);
    VolumeControl::previewSoundVolume(25);
    auto [effectQuiet, musicAgain] = measure();
    EXPECT_NEAR(effectQuiet, 1500, 100);
    EXPECT_NEAR(musicAgain, musicFull, 0.05 * musicFull);
}

}
