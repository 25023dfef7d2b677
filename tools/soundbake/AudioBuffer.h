#pragma once

#include <cstddef>
#include <vector>

namespace quillory {

// Interleaved float samples at the game's mixing rate, full scale at +-1.0.
struct AudioBuffer {
    static constexpr int sampleRate = 44100;

    AudioBuffer() = default;
    AudioBuffer(int channelCount, size_t frameCount)
        : channels(channelCount)
        , samples(static_cast<size_t>(channelCount) * frameCount, 0.0f)
    {
    }

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }
    float& at(size_t frame, int channel) { return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)]; }
    float at(size_t frame, int channel) const { return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)]; }

    int channels { 1 };
    std::vector<float> samples;
};

// The largest absolute sample value (0 for an empty buffer).
float peakOf(const AudioBuffer&);
// The mean of one channel's samples.
double meanOf(const AudioBuffer&, int channel);
double rmsOf(const AudioBuffer&);

// Subtracts each channel's mean, so the sound carries no constant offset.
void removeMean(AudioBuffer&);

// Removes any constant offset with a gentle high-pass (a DC blocker at about 10 Hz) and
// then subtracts whatever mean is left, per channel.
void removeDc(AudioBuffer&);

// Raised-cosine fades at both ends, so a sound starts and stops without a click.
void applyFades(AudioBuffer&, double fadeInSeconds, double fadeOutSeconds);

// Scales the buffer so its peak sits at the given level in dBFS (nothing for silence).
void normaliseTo(AudioBuffer&, double peakDb);

// For music that loops: everything after loopFrames (the reverb and release that run past
// the loop point) is mixed back onto the start, and the buffer ends exactly at the loop
// point. Played in a loop, the start then carries on the end without a cut.
void foldLoopTail(AudioBuffer&, size_t loopFrames);

}
