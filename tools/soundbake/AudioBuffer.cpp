/*
 * Measures and reshapes sample buffers in place. The measuring functions feed the reshaping ones:
 * peakOf sets the gain in normaliseTo, and meanOf gives removeMean the offset that removeDc also
 * relies on for its last step. Folding, offset removal and fades all change the peak, so
 * normaliseTo has to come last.
 */
#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>

namespace quillory {

float peakOf(const AudioBuffer& buffer)
{
    float peak = 0.0f;
    for (float sample : buffer.samples)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

double meanOf(const AudioBuffer& buffer, int channel)
{
    size_t frames = buffer.frames();
    if (frames == 0)
        return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < frames; ++i)
        sum += buffer.at(i, channel);
    return sum / static_cast<double>(frames);
}

double rmsOf(const AudioBuffer& buffer)
{
    if (buffer.samples.empty())
        return 0.0;
    double sum = 0.0;
    for (float sample : buffer.samples)
        sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(buffer.samples.size()));
}

void removeMean(AudioBuffer& buffer)
{
    size_t frames = buffer.frames();
    for (int channel = 0; channel < buffer.channels; ++channel) {
        double mean = meanOf(buffer, channel);
        for (size_t i = 0; i < frames; ++i)
            buffer.at(i, channel) = static_cast<float>(buffer.at(i, channel) - mean);
    }
}

void removeDc(AudioBuffer& buffer)
{
    // y[n] = x[n] - x[n-1] + r * y[n-1]; r close to 1 puts the corner near 10 Hz.
    const double r = 1.0 - (2.0 * M_PI * 10.0 / AudioBuffer::sampleRate);
    size_t frames = buffer.frames();
    for (int channel = 0; channel < buffer.channels; ++channel) {
        double previousIn = 0.0;
        double previousOut = 0.0;
        for (size_t i = 0; i < frames; ++i) {
            double in = buffer.at(i, channel);
            double out = in - previousIn + r * previousOut;
            previousIn = in;
            previousOut = out;
            buffer.at(i, channel) = static_cast<float>(out);
        }
    }
    // The filter starts from rest, so a constant 0.5 comes out as 0.5, 0.5r, 0.5r² and so on; that
    // decaying start still has a mean to subtract.
    removeMean(buffer);
}

void applyFades(AudioBuffer& buffer, double fadeInSeconds, double fadeOutSeconds)
{
    size_t frames = buffer.frames();
    // Clamping to the buffer keeps frames - out from wrapping below zero. Negative times give 0,
    // and 0.002 s gives 88 frames.
    auto fadeLength = [frames](double seconds) {
        double length = std::max(0.0, seconds) * AudioBuffer::sampleRate;
        return std::min(frames, static_cast<size_t>(length));
    };
    size_t in = fadeLength(fadeInSeconds);
    size_t out = fadeLength(fadeOutSeconds);
    for (size_t i = 0; i < in; ++i) {
        // Gain is 0 at i = 0 and 0.5 halfway; the first frame after the fade is the first at full
        // level.
        float gain = static_cast<float>(0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / static_cast<double>(in)));
        for (int channel = 0; channel < buffer.channels; ++channel)
            buffer.at(i, channel) *= gain;
    }
    for (size_t i = 0; i < out; ++i) {
        // The very last frame reaches exactly 0.
        double position = static_cast<double>(i + 1) / static_cast<double>(out);
        float gain = static_cast<float>(0.5 + 0.5 * std::cos(M_PI * position));
        for (int channel = 0; channel < buffer.channels; ++channel)
            buffer.at(frames - out + i, channel) *= gain;
    }
}

void normaliseTo(AudioBuffer& buffer, double peakDb)
{
    float peak = peakOf(buffer);
    if (peak <= 0.0f)
        return;
    // For peakDb -6 and a peak of 0.25, the gain is about 0.501 / 0.25, or 2.0.
    float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& sample : buffer.samples)
        sample *= gain;
}

void foldLoopTail(AudioBuffer& buffer, size_t loopFrames)
{
    size_t frames = buffer.frames();
    // With no tail to fold, the buffer is padded with silence up to the loop length, or emptied
    // when that is 0.
    if (loopFrames == 0 || loopFrames >= frames) {
        buffer.samples.resize(loopFrames * static_cast<size_t>(buffer.channels), 0.0f);
        return;
    }
    // The wrap length is a multiple of the channel count, so samples stay in their channel: with a
    // 4-frame stereo loop, samples 9 and 17 both land on 1.
    size_t channels = static_cast<size_t>(buffer.channels);
    // A tail longer than the loop wraps round more than once.
    for (size_t i = loopFrames * channels; i < frames * channels; ++i)
        buffer.samples[i % (loopFrames * channels)] += buffer.samples[i];
    buffer.samples.resize(loopFrames * channels);
}

}
