/*
 * Checks the audio functions from the outside, by comparing mixed samples, channel states and
 * callback counts with values worked out by hand. Most tests run on the null output, where time
 * passes only as the test mixes, so frame counts fix when slides, loops and ends fall due. The end
 * of a slide is queued first and reaches its callback through dispatchPendingCallbacks, hence the
 * repeated order of mixing, dispatching and then counting. The last two tests start and stop the
 * audio themselves, one to see what is refused without it, the other to let SDL's own thread do
 * the mixing. The mixer is shared by the whole process, and a second init is refused until
 * shutdown has run.
 */
#include "AudioFixtures.h"

#include <gtest/gtest.h>

#include "DataPackFixture.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace quillory;
using namespace quillory::testing;
using audio::ChannelState;
using audio::Looping;
using audio::PlayFrom;

namespace {

// Receives slide-end notifications through the untyped user pointer. A test keeps it as a local,
// so it has to outlive each dispatch that can still report to it.
struct SlideCounter {
    int calls { 0 };
    audio::Handle lastChannel { 0 };

    static void callback(audio::Handle channel, void* user)
    {
        auto* self = static_cast<SlideCounter*>(user);
        ++self->calls;
        self->lastChannel = channel;
    }
};

// The frames of `ms` milliseconds at the output rate.
constexpr int framesOf(int ms)
{
    // Multiplies before dividing, so only the final fraction is dropped: 50 ms gives 2205 frames,
    // 11 ms gives 485 instead of 485.1. Tests that must pass the end of a slide therefore add a
    // frame or a millisecond.
    return ms * 44100 / 1000;
}

using MixerTest = AudioTest;

TEST_F(MixerTest, GlobalVolumesScaleStreamsAndSamplesSeparately)
{
    Bytes effect = constantWav(1000, 8000);
    Bytes music = constantWav(1000, 3000);
    // Looping is needed because the six cases mix 1800 frames in all, more than the 1000 the
    // effect holds. The stream loops without being asked.
    audio::Handle sample = audio::sampleLoad(effect.data(), size32(effect), Looping::On);
    audio::Handle stream = audio::streamCreate(music.data(), size32(music));
    ASSERT_NE(sample, 0u);
    ASSERT_NE(stream, 0u);
    audio::Handle channel = audio::sampleGetChannel(sample);
    ASSERT_TRUE(audio::channelPlay(channel, PlayFrom::Start));
    ASSERT_TRUE(audio::channelPlay(stream, PlayFrom::Start));

    struct Case {
        int streamVolume;
        int sampleVolume;
    };
    // Each pair is stream volume, then sample volume. { 50, 100 } must give 1500 + 8000 = 9500,
    // and { 100, 25 } gives 3000 + 2000 = 5000. The last pair lies outside the range and counts as
    // 100 and 0, so 3000 remains. The loudest sum, 11000, stays well within 16 bits, so clipping
    // never blurs the result.
    for (Case c : std::vector<Case> { { 100, 100 }, { 100, 0 }, { 0, 100 }, { 50, 100 }, { 100, 25 }, { 150, -5 } }) {
        audio::setStreamVolume(c.streamVolume);
        audio::setSampleVolume(c.sampleVolume);
        int expected = 3000 * std::clamp(c.streamVolume, 0, 100) / 100 + 8000 * std::clamp(c.sampleVolume, 0, 100) / 100;
        std::vector<int16_t> out = mixFrames(300);
        // Index 0 is the left side of the first frame and 599 the right side of the last, so a new
        // volume has to hold for the whole mix and on both sides.
        EXPECT_NEAR(out[0], expected, 2) << "stream " << c.streamVolume << ", sample " << c.sampleVolume;
        EXPECT_NEAR(out[599], expected, 2) << "stream " << c.streamVolume << ", sample " << c.sampleVolume;
    }
    // The getters report the limited values, not the 150 and -5 that were passed in.
    EXPECT_EQ(audio::streamVolume(), 100);
    EXPECT_EQ(audio::sampleVolume(), 0);
}

TEST_F(MixerTest, OggStreamFollowsTheStreamVolumeOnly)
{
    Bytes music = makeOgg(1.0, 2, 44100, 440.0, 0.5f);
    audio::Handle stream = audio::streamCreate(music.data(), size32(music));
    ASSERT_NE(stream, 0u);
    audio::channelPlay(stream, PlayFrom::Start);
    // A tenth of a second is skipped before measuring. With the three measurements of 8820 frames
    // that makes 30870 frames, so the stream of 44100 never reaches its loop.
    mixFrames(4410);
    double full = rms(mixFrames(8820));
    // A sine's RMS is its amplitude divided by the square root of two, here about 11585. Each
    // measurement spans 0.2 seconds, which is 88 whole cycles of 440 Hz, so the phase it starts at
    // does not matter.
    EXPECT_NEAR(full, 0.5 * 32767 / std::sqrt(2.0), 0.1 * full);
    audio::setSampleVolume(0);
    EXPECT_NEAR(rms(mixFrames(8820)), full, 0.05 * full);
    audio::setStreamVolume(50);
    EXPECT_NEAR(rms(mixFrames(8820)), full / 2, 0.05 * full);
}

TEST_F(MixerTest, SlideReachesItsVolumeAndNotifiesOnce)
{
    Bytes music = constantWav(1000, 10000);
    audio::Handle stream = audio::streamCreate(music.data(), size32(music));
    SlideCounter counter;
    // The starting volume, the callback and the slide are all set before the channel plays, so the
    // first mixed frame already belongs to the slide.
    audio::channelSetVolume(stream, 0);
    audio::channelSetSlideEnd(stream, &SlideCounter::callback, &counter);
    audio::channelSlideVolume(stream, 80, 100);
    audio::channelPlay(stream, PlayFrom::Start);

    // 2205 of the slide's 4410 frames: halfway from 0 to 80 is 40, and the last samples come near
    // 4000 of the wave's 10000.
    std::vector<int16_t> half = mixFrames(framesOf(50));
    audio::dispatchPendingCallbacks();
    EXPECT_EQ(counter.calls, 0);
    EXPECT_NEAR(audio::channelGetVolume(stream), 40.0f, 1.0f);
    // The volume rises steadily within the mixed frames.
    EXPECT_LT(half[0], half[half.size() / 2]);
    EXPECT_LT(half[half.size() / 2], half.back());

    // One frame more than the 2205 that are left, so the slide has certainly ended.
    mixFrames(framesOf(50) + 1);
    EXPECT_FLOAT_EQ(audio::channelGetVolume(stream), 80.0f);
    // The notification waits for the main thread.
    EXPECT_EQ(counter.calls, 0);
    audio::dispatchPendingCallbacks();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(counter.lastChannel, stream);
    // The volume reached also applies to the sound: 80 % of 10000.
    EXPECT_NEAR(mixFrames(10)[0], 8000, 2);

    // One-time: the next slide ends without a call.
    audio::channelSlideVolume(stream, 20, 10);
    // Twice the length of the slide, so a missing call cannot be put down to a slide still
    // running.
    mixFrames(framesOf(20));
    audio::dispatchPendingCallbacks();
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(MixerTest, SlideToStopFadesOutThenStops)
{
    Bytes music = constantWav(1000, 10000);
    audio::Handle stream = audio::streamCreate(music.data(), size32(music));
    SlideCounter counter;
    audio::channelPlay(stream, PlayFrom::Start);
    audio::channelSetSlideEnd(stream, &SlideCounter::callback, &counter);
    audio::channelSlideVolume(stream, audio::SlideToStop, 20);
    // The fade lasts 882 frames. After 441 the channel still plays; the next 485 bring the total
    // to 926 and carry it past the end.
    mixFrames(framesOf(10));
    EXPECT_EQ(audio::channelIsActive(stream), ChannelState::Playing);
    mixFrames(framesOf(11));
    EXPECT_EQ(audio::channelIsActive(stream), ChannelState::Stopped);
    EXPECT_EQ(peak(mixFrames(100)), 0);
    // Stopping the channel must not swallow the notification: a fade to stop reports its end like
    // any other slide.
    audio::dispatchPendingCallbacks();
    EXPECT_EQ(counter.calls, 1);
}

// The channel is never played here. Mixing alone moves the slide on, and 31 ms of it, 1367 frames,
// covers the 1323 of the slide.
TEST_F(MixerTest, SlidesRunOnPausedAndStoppedChannels)
{
    Bytes music = constantWav(1000, 10000);
    audio::Handle stream = audio::streamCreate(music.data(), size32(music));
    SlideCounter counter;
    audio::channelSetSlideEnd(stream, &SlideCounter::callback, &counter);
    audio::channelSlideVolume(stream, 0, 30);
    mixFrames(framesOf(31));
    audio::dispatchPendingCallbacks();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_FLOAT_EQ(audio::channelGetVolume(stream), 0.0f);
}

TEST_F(MixerTest, InstantSlideEndsAtTheNextDispatch)
{
    Bytes music = constantWav(1000, 10000);
    audio::Handle stream = audio::streamCreate(music.data(), size32(music));
    SlideCounter counter;
    audio::channelSetSlideEnd(stream, &SlideCounter::callback, &counter);
    // With a length of 0 the new volume holds as soon as the call returns, without any mixing. The
    // callback still waits for the dispatch, so it never runs from inside the slide call.
    audio::channelSlideVolume(stream, 30, 0);
    EXPECT_FLOAT_EQ(audio::channelGetVolume(stream), 30.0f);
    audio::dispatchPendingCallbacks();
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(MixerTest, SettingTheVolumeEndsASlideButKeepsTheNotificationForTheNext)
{
    Bytes music = constantWav(1000, 10000);
    audio::Handle stream = audio::streamCreate(music.data(), size32(music));
    SlideCounter counter;
    audio::channelSetSlideEnd(stream, &SlideCounter::callback, &counter);
    audio::channelSlideVolume(stream, 0, 100);
    mixFrames(framesOf(10));
    // Cancels the slide after 10 of its 100 ms. The 200 ms mixed next would take it far beyond its
    // old end, so a slide still alive would show up both as a call and as a volume of 0.
    audio::channelSetVolume(stream, 60);
    mixFrames(framesOf(200));
    audio::dispatchPendingCallbacks();
    EXPECT_EQ(counter.calls, 0);
    EXPECT_FLOAT_EQ(audio::channelGetVolume(stream), 60.0f);
    // The callback was not used up by the cancelled slide, so this one reports without registering
    // it again. It lasts about 220 frames and 264 are mixed.
    audio::channelSlideVolume(stream, 10, 5);
    mixFrames(framesOf(6));
    audio::dispatchPendingCallbacks();
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(MixerTest, FreeingAStreamDropsItsQueuedNotification)
{
    Bytes music = constantWav(1000, 10000);
    audio::Handle stream = audio::streamCreate(music.data(), size32(music));
    SlideCounter counter;
    audio::channelSetSlideEnd(stream, &SlideCounter::callback, &counter);
    // A slide of length 0 queues its notification at once, which puts it in the queue before the
    // stream is freed. If it stayed there, the callback would be told of a channel that no longer
    // exists.
    audio::channelSlideVolume(stream, 0, 0);
    audio::streamFree(stream);
    audio::dispatchPendingCallbacks();
    EXPECT_EQ(counter.calls, 0);
    // A freed handle may still be passed in: it reads as stopped and refuses to play.
    EXPECT_EQ(audio::channelIsActive(stream), ChannelState::Stopped);
    EXPECT_FALSE(audio::channelPlay(stream, PlayFrom::Start));
}

TEST_F(MixerTest, PauseAndContinueResumeWhereTheStreamWas)
{
    Bytes music = rampWav(20000);
    audio::Handle stream = audio::streamCreate(music.data(), size32(music));
    audio::channelPlay(stream, PlayFrom::Start);
    std::vector<int16_t> before = mixFrames(1000);
    // Each sample of the ramp equals its frame number, so a value tells the position directly.
    // Doubling the index picks the left side of a frame.
    EXPECT_EQ(before[2 * 999], 999);
    EXPECT_TRUE(audio::channelPause(stream));
    EXPECT_EQ(audio::channelIsActive(stream), ChannelState::Paused);
    EXPECT_EQ(peak(mixFrames(500)), 0);
    EXPECT_TRUE(audio::channelPlay(stream, PlayFrom::Continue));
    // The 500 silent frames mixed during the pause did not move the stream: the sound goes on with
    // frame 1000, and the position then points to the one after it.
    EXPECT_EQ(mixFrames(1)[0], 1000);
    EXPECT_EQ(audio::channelGetPosition(stream), 1001u);

    // Playing from the start rewinds.
    audio::channelPlay(stream, PlayFrom::Start);
    EXPECT_EQ(mixFrames(1)[0], 0);
}

TEST_F(MixerTest, StreamsLoopAndSamplesEndUnlessLooping)
{
    Bytes ramp = rampWav(100);
    audio::Handle stream = audio::streamCreate(ramp.data(), size32(ramp));
    audio::Handle once = audio::sampleLoad(ramp.data(), size32(ramp), Looping::Off);
    audio::channelPlay(stream, PlayFrom::Start);
    std::vector<int16_t> out = mixFrames(150);
    EXPECT_EQ(out[2 * 99], 99);
    EXPECT_EQ(out[2 * 100], 0);
    // Frame 149 is the one that tells the two apart. Frame 100 is 0 either way, as the first value
    // of the ramp or as silence, but a looping sound has reached 49 here and an ended one gives 0.
    EXPECT_EQ(out[2 * 149], 49);
    // The stream would otherwise go on looping and be added to the sample's output below.
    audio::channelStop(stream);

    audio::Handle channel = audio::sampleGetChannel(once);
    audio::channelPlay(channel, PlayFrom::Start);
    out = mixFrames(150);
    EXPECT_EQ(out[2 * 99], 99);
    EXPECT_EQ(out[2 * 100], 0);
    EXPECT_EQ(out[2 * 149], 0);
    EXPECT_EQ(audio::channelIsActive(channel), ChannelState::Stopped);
}

TEST_F(MixerTest, TakingTheChannelAgainRestartsTheSample)
{
    Bytes ramp = rampWav(1000);
    audio::Handle sample = audio::sampleLoad(ramp.data(), size32(ramp), Looping::Off);
    audio::Handle first = audio::sampleGetChannel(sample);
    audio::channelPlay(first, PlayFrom::Start);
    mixFrames(400);
    // A sample has a single channel, so asking again returns the same handle. Playing it from the
    // start gives 0, where a sound that simply went on would give 400.
    audio::Handle second = audio::sampleGetChannel(sample);
    EXPECT_EQ(second, first);
    audio::channelPlay(second, PlayFrom::Start);
    EXPECT_EQ(mixFrames(1)[0], 0);
    EXPECT_TRUE(audio::sampleStop(sample));
    EXPECT_EQ(audio::channelIsActive(first), ChannelState::Stopped);
}

TEST_F(MixerTest, SoundsAreConvertedToTheOutputFormat)
{
    // Mono at half the rate: each frame becomes two stereo frames with equal sides.
    Bytes mono = makeWav(100, 1, 22050, [](int, int) { return static_cast<int16_t>(5000); });
    audio::Handle sample = audio::sampleLoad(mono.data(), size32(mono), Looping::Off);
    ASSERT_NE(sample, 0u);
    audio::Handle channel = audio::sampleGetChannel(sample);
    audio::channelPlay(channel, PlayFrom::Start);
    std::vector<int16_t> out = mixFrames(300);
    // The 100 source frames last 200 frames at the output rate. Frame 100 is in the middle, away
    // from the edges where resampling may bend the level, and frame 250 lies behind the end.
    EXPECT_NEAR(out[2 * 100], 5000, 50);
    EXPECT_EQ(out[2 * 100], out[2 * 100 + 1]);
    EXPECT_EQ(out[2 * 250], 0);

    // An Ogg stream at 22050 Hz mono keeps its pitch: 441 Hz gives 441 cycles a second.
    audio::channelStop(channel);
    Bytes ogg = makeOgg(1.0, 1, 22050, 441.0, 0.5f);
    audio::Handle stream = audio::streamCreate(ogg.data(), size32(ogg));
    ASSERT_NE(stream, 0u);
    audio::channelPlay(stream, PlayFrom::Start);
    mixFrames(2205);
    out = mixFrames(22050);
    int crossings = 0;
    // Looks at the left side only and counts changes of sign. Half a second of 441 Hz holds 220.5
    // cycles with two crossings each, so 441; played without converting the rate, the pitch would
    // double and give about 882.
    for (size_t i = 2; i < out.size(); i += 2) {
        if ((out[i - 2] < 0) != (out[i] < 0))
            ++crossings;
    }
    EXPECT_NEAR(crossings, 441, 6);
    EXPECT_EQ(out[1000], out[1001]);
}

TEST_F(MixerTest, UnusableDataGivesNoHandle)
{
    Bytes wav = constantWav(100, 1000);
    Bytes ogg = makeOgg(0.2, 2, 44100, 440.0, 0.5f);
    struct Case {
        std::string name;
        Bytes bytes;
    };
    // Each entry fails at a different depth, from no bytes at all to a complete Ogg file with one
    // bad field. The 58 bytes of the first Ogg page are its 28 byte header and the 30 byte
    // identification packet, so the other header packets are absent.
    std::vector<Case> cases {
        { "empty", {} },
        { "text", Bytes { 'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd' } },
        { "wav header only", Bytes(wav.begin(), wav.begin() + 20) },
        { "wav without frames", constantWav(0, 1000) },
        { "ogg first page only", Bytes(ogg.begin(), ogg.begin() + 58) },
        { "ogg signature then zeros", [] { Bytes b(4000, 0); std::memcpy(b.data(), "OggS", 4); return b; }() },
        { "ogg with an absurd rate", [&ogg] {
             // The identification packet starts at byte 28; its rate field at 12 within it.
             Bytes b = ogg;
             // The field is little-endian, so these bytes claim a rate of 0x7fffffff, or
             // 2147483647 Hz.
             b[40] = 0xff, b[41] = 0xff, b[42] = 0xff, b[43] = 0x7f;
             // Without fresh checksums the page would be rejected as corrupt, and the rate itself
             // would never be looked at.
             resealOggPages(b);
             return b;
         }() },
    };
    for (const Case& c : cases) {
        // An empty vector may return a non-null pointer, so the empty case passes null explicitly.
        const uint8_t* data = c.bytes.empty() ? nullptr : c.bytes.data();
        EXPECT_EQ(audio::sampleLoad(data, size32(c.bytes), Looping::Off), 0u) << c.name;
        EXPECT_EQ(audio::streamCreate(data, size32(c.bytes)), 0u) << c.name;
    }
    // The data is good here, so only the negative size can be the reason for the refusal.
    EXPECT_EQ(audio::sampleLoad(wav.data(), -5, Looping::Off), 0u);

    // Every call on handle 0 does nothing.
    EXPECT_EQ(audio::sampleGetChannel(0), 0u);
    EXPECT_FALSE(audio::channelPlay(0, PlayFrom::Start));
    EXPECT_FALSE(audio::channelPause(0));
    EXPECT_FALSE(audio::channelSlideVolume(0, 50, 10));
    EXPECT_EQ(audio::channelIsActive(0), ChannelState::Stopped);
    audio::sampleFree(0);
    audio::streamFree(0);
}

// A sample loaded in place is decoded when it first plays: it sounds as one decoded at
// load, and one that proves unreadable then gives no channel, like one refused at load.
TEST_F(MixerTest, SamplesLoadedInPlaceSoundTheSameAndUnreadableOnesGiveNoChannel)
{
    struct Case {
        std::string name;
        Bytes bytes;
        bool readable;
    };
    Bytes wav = rampWav(800);
    Bytes ogg = makeOgg(0.1, 1, 22050, 440.0, 0.5f);
    // The samples are decoded from these buffers only later, so the list has to outlive every
    // handle made from it.
    const std::vector<Case> cases {
        { "wav", wav, true },
        { "ogg", ogg, true },
        { "wav header only", Bytes(wav.begin(), wav.begin() + 20), false },
        { "wav without frames", constantWav(0, 1000), false },
        { "ogg first page only", Bytes(ogg.begin(), ogg.begin() + 58), false },
        // Its headers pass; the decoder refuses the data chunk that runs past the end.
        { "wav cut inside its data", Bytes(wav.begin(), wav.begin() + 46), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const audio::Handle inPlace = audio::sampleLoadInPlace(c.bytes.data(), size32(c.bytes), Looping::Off);
        // Bad data may be caught by the load or only when a channel is asked for, and both are
        // accepted. A readable sound that gets no handle falls through to the assertion.
        if (!c.readable && inPlace == 0)
            continue; // refused by its headers
        ASSERT_NE(inPlace, 0u);
        const audio::Handle channel = audio::sampleGetChannel(inPlace);
        if (!c.readable) {
            EXPECT_EQ(channel, 0u);
            EXPECT_FALSE(audio::channelPlay(channel, PlayFrom::Start));
            // Asking a second time gives the same answer, so one failed decoding does not leave a
            // half-made channel behind.
            EXPECT_EQ(audio::sampleGetChannel(inPlace), 0u);
            audio::sampleFree(inPlace);
            continue;
        }
        ASSERT_NE(channel, 0u);
        audio::channelPlay(channel, PlayFrom::Start);
        const std::vector<int16_t> heardInPlace = mixFrames(1200);
        // The Ogg sound lasts about 4410 frames and only 1200 have been mixed. Freeing it ends it,
        // so it cannot leak into the output of the second copy.
        audio::sampleFree(inPlace);

        const audio::Handle atLoad = audio::sampleLoad(c.bytes.data(), size32(c.bytes), Looping::Off);
        audio::channelPlay(audio::sampleGetChannel(atLoad), PlayFrom::Start);
        // The outputs must match sample for sample. The check of the peak then rules out two equal
        // stretches of silence.
        EXPECT_EQ(mixFrames(1200), heardInPlace);
        EXPECT_GT(peak(heardInPlace), 0);
        audio::sampleFree(atLoad);
    }
    // Nothing that is not a sound file is taken at all.
    const Bytes text { 'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd' };
    EXPECT_EQ(audio::sampleLoadInPlace(text.data(), size32(text), Looping::Off), 0u);
    EXPECT_EQ(audio::sampleLoadInPlace(nullptr, 10, Looping::Off), 0u);
}

TEST_F(MixerTest, DamagedOggEndsQuietlyOrPlaysOn)
{
    Bytes ogg = makeOgg(4.0, 2, 44100, 440.0, 0.5f);
    // Ensures that the scrambling from byte 5000 on has at least 200 bytes to change.
    ASSERT_GT(ogg.size(), 6000u);
    // Garbage inside the audio packets, behind valid page checksums.
    Bytes scrambled = ogg;
    // Every byte touched really changes: v * 31 + 17 equals v modulo 256 only if 30 * v + 17 is a
    // multiple of 256, and that sum is always odd.
    for (size_t i = 5000; i < scrambled.size(); i += 5)
        scrambled[i] = static_cast<uint8_t>(scrambled[i] * 31 + 17);
    resealOggPages(scrambled);
    Bytes truncated(ogg.begin(), ogg.begin() + static_cast<std::ptrdiff_t>(ogg.size() * 6 / 10));
    int opened = 0;
    for (const Bytes* bytes : { &scrambled, &truncated }) {
        audio::Handle stream = audio::streamCreate(bytes->data(), size32(*bytes));
        if (stream == 0)
            continue;
        ++opened;
        audio::channelPlay(stream, PlayFrom::Start);
        mixFrames(3 * 44100);
        // Rewinds a decoder that has already run into the damage, which must work as well as the
        // first start.
        audio::channelPlay(stream, PlayFrom::Start);
        mixFrames(44100);
        audio::streamFree(stream);
    }
    // Both keep their headers, so both open and are decoded into their damage.
    EXPECT_EQ(opened, 2);
    // A damaged stream plays on, as far as it can, and the mixer keeps mixing.
    Bytes wav = constantWav(100, 1000);
    audio::Handle sample = audio::sampleLoad(wav.data(), size32(wav), Looping::On);
    audio::channelPlay(audio::sampleGetChannel(sample), PlayFrom::Start);
    // The exact value shows that the freed streams left nothing in the mix and that the mixer
    // still serves new sounds.
    EXPECT_EQ(mixFrames(10)[0], 1000);
}

// Uses no fixture, because the first checks need a process in which no mixer runs.
TEST(MixerLifetimeTest, NothingWorksWithoutTheOutput)
{
    Bytes wav = constantWav(100, 1000);
    int16_t out[8] {};
    EXPECT_FALSE(audio::isRunning());
    EXPECT_EQ(audio::mixForTest(out, 4), 0);
    EXPECT_EQ(audio::sampleLoad(wav.data(), size32(wav), Looping::Off), 0u);
    audio::dispatchPendingCallbacks();

    ASSERT_TRUE(audio::init(-1, 44100, 0, nullptr));
    // A second init is refused while the first is active, and the running mixer stays usable, as
    // the load after it shows.
    EXPECT_FALSE(audio::init(-1, 44100, 0, nullptr));
    audio::Handle sample = audio::sampleLoad(wav.data(), size32(wav), Looping::Off);
    EXPECT_NE(sample, 0u);
    audio::shutdown();
    // Shutting down invalidates the handles given out before it.
    EXPECT_EQ(audio::sampleGetChannel(sample), 0u);
    EXPECT_FALSE(audio::init(-1, 0, 0, nullptr));
}

// SDL's disk driver stands in for a sound card: a real audio thread pulls the mix and
// writes it to a file, so the device path runs as it does with hardware.
TEST(MixerDeviceTest, SampleAndStreamPlayTogetherOnARealOutputThread)
{
    TempFolder folder;
    std::string output = folder.file("out.raw");
    // SDL reads these variables when its audio starts, so they must be set before init.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    bool started = audio::init(-1, 44100, 256, nullptr);
    // Set back before the first assertion, so that even a failure here does not leave later tests
    // writing to the file.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(started);
    // Without the driver init still succeeds, only on the null output. It has to be shut down
    // before skipping, or the next test's init would be refused.
    if (!audio::hasDevice()) {
        audio::shutdown();
        GTEST_SKIP() << "SDL has no disk audio driver here";
    }
    int16_t none[2] {};
    // With a device the audio thread does the mixing, so the test's own way of pulling frames
    // gives none.
    EXPECT_EQ(audio::mixForTest(none, 1), 0);

    Bytes effect = constantWav(1000, 1000);
    Bytes music = constantWav(1000, 3000);
    audio::setSampleVolume(50);
    audio::setStreamVolume(100);
    audio::Handle sample = audio::sampleLoad(effect.data(), size32(effect), Looping::On);
    audio::Handle stream = audio::streamCreate(music.data(), size32(music));
    audio::channelPlay(audio::sampleGetChannel(sample), PlayFrom::Start);
    audio::channelPlay(stream, PlayFrom::Start);

    struct Seen {
        int calls { 0 };
        std::thread::id thread;
    } seen;
    // The lambda captures nothing, as it has to convert to a plain function pointer; the user
    // pointer carries the result instead.
    audio::channelSetSlideEnd(stream, [](audio::Handle, void* user) {
        auto* s = static_cast<Seen*>(user);
        ++s->calls;
        s->thread = std::this_thread::get_id();
    }, &seen);
    // The stream is already at volume 100, so this slide changes nothing audible. It only produces
    // a notification and keeps the level at 3000 for the count below.
    audio::channelSlideVolume(stream, 100, 50);
    // Waits for at most about five seconds, so a notification that never comes fails the test
    // instead of hanging it.
    for (int i = 0; i < 500 && seen.calls == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio::dispatchPendingCallbacks();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    audio::shutdown();
    EXPECT_EQ(seen.calls, 1);
    // The slide ends on the audio thread, but the callback must run on the thread that dispatches.
    EXPECT_EQ(seen.thread, std::this_thread::get_id());

    Bytes written = readBytes(output);
    ASSERT_GE(written.size(), 4u * 4410);
    // Both sound at once, each scaled by its own global volume: 500 + 3000.
    int both = 0;
    // Joins two bytes, low one first, into a sample: 0xAC and 0x0D give 0x0DAC, or 3500. One sound
    // alone would give 500 or 3000 and is not counted.
    for (size_t i = 0; i + 1 < written.size(); i += 2) {
        auto value = static_cast<int16_t>(written[i] | (written[i + 1] << 8));
        if (value == 3500)
            ++both;
    }
    // More than 4410 stereo frames, so the two sounds overlap for over 100 ms.
    EXPECT_GT(both, 2 * 4410);
}

}
