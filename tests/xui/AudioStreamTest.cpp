/*
 * Checks volume, slides, fades, pausing and callbacks of AudioStream by mixing audio and reading
 * back samples, channel volume and counters. The usual path is to load a generated sound from
 * memory, start a change, move time on with playFor or mixFrames, and look at the result.
 * Callbacks arrive as time moves on, not inside the call that registers them. Each sound buffer is
 * declared before its stream and so outlives it.
 */
#include "platform/AudioFixtures.h"
#include "xui/AudioStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quillory;
using namespace quillory::testing;

namespace {

using AudioStreamTest = AudioTest;

// Receives stream callbacks: record is static so that it can serve as a plain function pointer,
// and the object's address travels as the argument. The object must therefore outlive a pending
// callback.
struct Calls {
    int count { 0 };
    MusicStream* stream { nullptr };

    static void record(void* argument, MusicStream* stream)
    {
        auto* self = static_cast<Calls*>(argument);
        ++self->count;
        self->stream = stream;
    }
};

TEST_F(AudioStreamTest, VolumesAreTruncatedAndClamped)
{
    Bytes music = constantWav(1000, 10000);
    AudioStream stream;
    ASSERT_TRUE(stream.loadFromMemory(music.data(), size32(music)));
    EXPECT_TRUE(stream.isKindOf(17));
    struct Case {
        float volume;
        float library;
    };
    // Volumes are scaled by 100, lose their fraction and are held between 0 and 100: 0.299 gives
    // 29.9 and so 29, while 1e30 ends at 100. NaN must come out as 0.
    for (Case c : { Case { 1.5f, 100 }, Case { -0.2f, 0 }, Case { 0.5f, 50 }, Case { 0.299f, 29 }, Case { 1.0f, 100 },
             Case { std::numeric_limits<float>::quiet_NaN(), 0 }, Case { 1e30f, 100 } }) {
        stream.setVolume(c.volume);
        EXPECT_FLOAT_EQ(audio::channelGetVolume(stream.stream()), c.library) << c.volume;
        stream.slideVolume(c.volume, 0.0f);
        EXPECT_FLOAT_EQ(audio::channelGetVolume(stream.stream()), c.library) << c.volume;
    }
}

TEST_F(AudioStreamTest, SlideCallbackRunsOnceAndASecondOneWhilePendingIsIgnored)
{
    Bytes music = constantWav(1000, 10000);
    AudioStream stream;
    ASSERT_TRUE(stream.loadFromMemory(music.data(), size32(music)));
    Calls first;
    Calls second;
    stream.play();
    stream.slideVolume(0.2f, 0.1f, &Calls::record, &first);
    // Only the second callback is dropped. Its slide still replaces the first one, so the volume
    // ends at 60 below and not at 20.
    stream.slideVolume(0.6f, 0.1f, &Calls::record, &second);
    EXPECT_TRUE(stream.hasPendingCallback());
    playFor(0.05);
    EXPECT_EQ(first.count, 0);
    playFor(0.1);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(first.stream, &stream);
    EXPECT_EQ(second.count, 0);
    EXPECT_FLOAT_EQ(audio::channelGetVolume(stream.stream()), 60.0f);
    playFor(0.5);
    EXPECT_EQ(first.count, 1);

    // Once taken, a new registration is accepted again.
    stream.slideVolume(1.0f, 0.02f, &Calls::record, &second);
    playFor(0.05);
    EXPECT_EQ(second.count, 1);
    EXPECT_FALSE(stream.hasPendingCallback());
}

TEST_F(AudioStreamTest, StartFadingRisesFromSilenceAndFadeOutStops)
{
    Bytes music = constantWav(1000, 10000);
    AudioStream stream;
    ASSERT_TRUE(stream.loadFromMemory(music.data(), size32(music)));
    Calls faded;
    stream.startFadingThen(0.0f, 1.0f, 0.2f, &Calls::record, &faded);
    EXPECT_TRUE(stream.isPlaying());
    std::vector<int16_t> start = mixFrames(441);
    // The wave is a constant 10000, so a first sample under 100 means a gain below one per cent.
    EXPECT_LT(start[0], 100);
    playFor(0.2);
    EXPECT_EQ(faded.count, 1);
    EXPECT_EQ(mixFrames(1)[0], 10000);

    stream.pause();
    EXPECT_TRUE(stream.isPaused());
    stream.fadeOutAndStopThen(0.1f, &Calls::record, &faded);
    // Fading out a paused stream lifts the pause, so the fade can run to its end and deliver its
    // callback.
    EXPECT_FALSE(stream.isPaused());
    playFor(0.15);
    EXPECT_EQ(faded.count, 2);
    EXPECT_FALSE(stream.isPlaying());
    EXPECT_EQ(audio::channelIsActive(stream.stream()), audio::ChannelState::Stopped);
}

TEST_F(AudioStreamTest, PlayContinuesOnlyAfterAPause)
{
    // Samples count up with the frame number, so a mixed value tells the playing position.
    Bytes music = rampWav(20000);
    AudioStream stream;
    ASSERT_TRUE(stream.loadFromMemory(music.data(), size32(music)));
    stream.play();
    mixFrames(3000);
    stream.pause();
    mixFrames(3000);
    stream.play();
    EXPECT_FALSE(stream.isPaused());
    // The 3000 frames mixed during the pause did not advance the position. The next play has no
    // pause before it and starts over at 0.
    EXPECT_EQ(mixFrames(1)[0], 3000);
    stream.play();
    EXPECT_EQ(mixFrames(1)[0], 0);
}

TEST_F(AudioStreamTest, OggStreamPlaysFromMemoryInPlace)
{
    Bytes music = makeOgg(0.5, 2, 44100, 440.0, 0.5f);
    AudioStream stream;
    ASSERT_TRUE(stream.loadFromMemory(music.data(), size32(music)));
    stream.play();
    // Half a second of sound loops: two seconds later it still plays at full level.
    playFor(2.0);
    EXPECT_TRUE(stream.isPlaying());
    // A sine of amplitude 0.5 has an RMS of about 11585 on the 16-bit scale; the margin allows for
    // lossy coding.
    EXPECT_NEAR(rms(mixFrames(4410)), 0.5 * 32767 / std::sqrt(2.0), 1500);
}

TEST_F(AudioStreamTest, WithoutAStreamNothingHappens)
{
    Bytes garbage(300, 0x5a);
    for (bool fromBytes : { true, false }) {
        AudioStream stream;
        EXPECT_FALSE(fromBytes ? stream.loadFromMemory(garbage.data(), size32(garbage)) : stream.load("missing.ogg"));
        Calls calls;
        stream.play();
        stream.setVolume(1.0f);
        // Zero durations leave nothing to wait for, so a count of 0 at the end shows that the
        // callbacks were refused, not just late.
        stream.slideVolume(0.5f, 0.0f, &Calls::record, &calls);
        stream.fadeOutAndStopThen(0.0f, &Calls::record, &calls);
        stream.startFadingThen(0.0f, 1.0f, 0.0f, &Calls::record, &calls);
        stream.pause();
        playFor(0.1);
        EXPECT_EQ(calls.count, 0);
        EXPECT_FALSE(stream.isPlaying());
        EXPECT_FALSE(stream.isPaused());
        EXPECT_EQ(stream.stream(), 0u);
    }
}

TEST_F(AudioStreamTest, DestroyedStreamGetsNoCallback)
{
    Bytes music = constantWav(1000, 10000);
    Calls calls;
    {
        AudioStream stream;
        ASSERT_TRUE(stream.loadFromMemory(music.data(), size32(music)));
        // No time is left to wait when the stream is destroyed. The counter lives outside the
        // block so that a late delivery would still be seen.
        stream.slideVolume(0.0f, 0.0f, &Calls::record, &calls);
    }
    audio::dispatchPendingCallbacks();
    EXPECT_EQ(calls.count, 0);
}

}
