// The null output lets time pass without mixing: a mixer that advances unheard must end up
// where one that mixed the same time did, so that mixing on from there sounds the same.
#include "platform/audio/Mixer.h"

#include "SoundFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::testing;
using audio::ChannelState;
using audio::Handle;
using audio::Looping;
using audio::Mixer;
using audio::PlayFrom;

namespace {

// Counts slide ends, so that a notification lost or doubled while time passes unheard shows up as
// a difference between the two mixers.
struct Notes {
    int calls { 0 };
    static void callback(Handle, void* user) { ++static_cast<Notes*>(user)->calls; }
};

// The first three share one wave and differ in how it is loaded and looped. The Ogg kinds differ
// in rate and channels, which decides whether resampling is involved.
enum class Sound { Sample, LoopingSample, Stream, Ogg44k, Ogg22k, OggStereo };

struct Case {
    const char* name;
    Sound sound;
    // A slide started before the time passes: none (-1), to a volume, or to stop (-2).
    int slideTo;
    int slideMs;
    bool pausedFirst;
    int passFrames;
};

// One mixer with one sound, played as the case says.
struct Rig {
    Mixer mixer;
    Handle channel { 0 };
    // The mixer keeps the address of this member once a slide is set up, so a rig must not be
    // copied or moved after that.
    Notes notes;

    Rig(const Case& c, const Bytes& bytes)
    {
        const auto size = static_cast<int32_t>(bytes.size());
        if (c.sound == Sound::Sample || c.sound == Sound::LoopingSample) {
            const Handle sample = mixer.sampleLoad(bytes.data(), size,
                c.sound == Sound::LoopingSample ? Looping::On : Looping::Off);
            channel = mixer.sampleGetChannel(sample);
        } else {
            channel = mixer.streamCreate(bytes.data(), size);
        }
        // Playing comes before pausing, so that the paused case holds a channel that was started
        // and then halted, not one that never ran.
        mixer.channelPlay(channel, PlayFrom::Start);
        if (c.pausedFirst)
            mixer.channelPause(channel);
        if (c.slideTo != -1) {
            // The callback is registered before the slide starts, so its end cannot be missed.
            mixer.channelSetSlideEnd(channel, &Notes::callback, &notes);
            mixer.channelSlideVolume(channel, c.slideTo, c.slideMs);
        }
    }

    std::vector<int16_t> mix(int frames)
    {
        std::vector<int16_t> out(2 * static_cast<size_t>(frames));
        mixer.mix(out.data(), frames);
        return out;
    }
};

// The wave holds 3000 frames. Each Ogg lasts 0.3 seconds, about 13230 frames at the output rate,
// whatever its own rate; the frame counts of the cases are chosen against these lengths.
Bytes soundFor(Sound sound)
{
    switch (sound) {
    case Sound::Sample:
    case Sound::LoopingSample:
    case Sound::Stream:
        return rampWav(3000);
    case Sound::Ogg44k:
        return makeOgg(0.3, 1, 44100, 440.0, 0.5f);
    case Sound::Ogg22k:
        return makeOgg(0.3, 1, 22050, 330.0, 0.5f);
    case Sound::OggStereo:
        return makeOgg(0.3, 2, 48000, 550.0, 0.5f);
    }
    return {};
}

}

TEST(AudioUnheardTest, TimePassedUnheardLeavesEverySoundWhereMixingWouldHave)
{
    // The 700 frames mixed beforehand add to each count. The looping sample reaches 8477 frames,
    // two rounds of 3000 and 2477 more. The Ogg at half the rate reaches 17701, which is 8850.5
    // source frames, so the time ends between two of them. The slide of 200 ms has 8820 frames and
    // is left after 2200.
    const Case cases[] = {
        { "a sample part way", Sound::Sample, -1, 0, false, 1000 },
        { "a sample past its end", Sound::Sample, -1, 0, false, 5000 },
        { "a looping sample round its loop", Sound::LoopingSample, -1, 0, false, 7777 },
        { "a wave stream round its loop", Sound::Stream, -1, 0, false, 6500 },
        { "a sample fading to stop", Sound::Sample, -2, 20, false, 2500 },
        { "a looping sample sliding up and playing on", Sound::LoopingSample, 40, 30, false, 4000 },
        { "a slide part way", Sound::LoopingSample, 10, 200, false, 1500 },
        { "a paused sample with a slide", Sound::Sample, 0, 10, true, 2000 },
        { "an Ogg stream at the output rate", Sound::Ogg44k, -1, 0, false, 20000 },
        { "an Ogg stream past its loop", Sound::Ogg44k, -1, 0, false, 30000 },
        { "an Ogg stream at half the rate", Sound::Ogg22k, -1, 0, false, 17001 },
        { "an Ogg stereo stream at 48 kHz sliding", Sound::OggStereo, 30, 100, false, 9000 },
        { "an Ogg stream fading to stop", Sound::Ogg44k, -2, 50, false, 4000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = soundFor(c.sound);
        ASSERT_FALSE(bytes.empty());
        Rig heard(c, bytes);
        Rig unheard(c, bytes);
        ASSERT_NE(heard.channel, 0u);
        // Some sound first, so that the unheard time starts in the middle of decoding.
        heard.mix(700);
        unheard.mix(700);

        heard.mix(c.passFrames);
        // Advances by the same number of frames as the mix above, but produces no samples. From
        // here on both rigs must be indistinguishable.
        unheard.mixer.advanceUnheard(c.passFrames);

        EXPECT_EQ(unheard.mixer.channelIsActive(unheard.channel), heard.mixer.channelIsActive(heard.channel));
        // The position must agree to the frame, also after loops and resampling; only the volume
        // is given a small tolerance.
        EXPECT_EQ(unheard.mixer.channelGetPosition(unheard.channel), heard.mixer.channelGetPosition(heard.channel));
        EXPECT_NEAR(unheard.mixer.channelGetVolume(unheard.channel), heard.mixer.channelGetVolume(heard.channel), 0.01f);
        heard.mixer.dispatchPendingCallbacks();
        unheard.mixer.dispatchPendingCallbacks();
        // A fade that finished gives one call on both sides, a slide still under way none.
        EXPECT_EQ(unheard.notes.calls, heard.notes.calls);

        // What follows sounds the same (the resampler's rounding aside).
        const std::vector<int16_t> after = heard.mix(2000);
        // Going on for 2000 frames also tests later events: the sample left at frame 1700 runs
        // past its end at 3000 in here.
        const std::vector<int16_t> afterUnheard = unheard.mix(2000);
        int worst = 0;
        for (size_t i = 0; i < after.size(); ++i)
            worst = std::max(worst, std::abs(after[i] - afterUnheard[i]));
        // Allows two steps of the 16-bit range per sample. A position wrong by a few frames would
        // go far beyond that on the Ogg sines.
        EXPECT_LE(worst, 2);
    }
}
