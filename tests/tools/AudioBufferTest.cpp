#include "AudioBuffer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillory;

namespace {

AudioBuffer ramp(int channels, size_t frames)
{
    AudioBuffer buffer(channels, frames);
    for (size_t i = 0; i < buffer.samples.size(); ++i)
        buffer.samples[i] = static_cast<float>(i + 1);
    return buffer;
}

}

TEST(FoldLoopTail, MixesTheTailOntoTheStartAndEndsAtTheLoopPoint)
{
    struct Case {
        int channels;
        size_t frames;
        size_t loop;
        std::vector<float> expected;
    } cases[] = {
        // Mono: frames 4 and 5 (values 5, 6) land on frames 0 and 1.
        { 1, 6, 4, { 1 + 5, 2 + 6, 3, 4 } },
        // A tail longer than the loop wraps round again.
        { 1, 7, 2, { 1 + 3 + 5 + 7, 2 + 4 + 6 } },
        // Stereo keeps its channels apart: frame 2 (5, 6) lands on frame 0 (1, 2).
        { 2, 3, 2, { 1 + 5, 2 + 6, 3, 4 } },
        // No tail: unchanged.
        { 1, 3, 3, { 1, 2, 3 } },
        // A loop longer than the render is padded with silence, never read past the end.
        { 1, 2, 4, { 1, 2, 0, 0 } },
        { 1, 3, 0, {} },
    };
    for (const Case& c : cases) {
        AudioBuffer buffer = ramp(c.channels, c.frames);
        foldLoopTail(buffer, c.loop);
        EXPECT_EQ(buffer.samples, c.expected) << c.channels << " channels, " << c.frames << " frames, loop " << c.loop;
    }
}

TEST(FoldLoopTail, JoinsARingingNoteAcrossTheSeam)
{
    // A note struck shortly before the loop point rings on past it. Cut there it would
    // jump from full swing to silence; folded, the start carries on the same wave.
    const size_t loop = 44100;
    AudioBuffer buffer(1, loop + 22050);
    const double hertz = 220.0;
    for (size_t i = loop - 4410; i < buffer.frames(); ++i) {
        double t = static_cast<double>(i - (loop - 4410)) / AudioBuffer::sampleRate;
        buffer.at(i, 0) = static_cast<float>(0.8 * std::exp(-t / 0.3) * std::sin(2 * M_PI * hertz * t + 0.3));
    }
    foldLoopTail(buffer, loop);
    ASSERT_EQ(buffer.frames(), loop);
    float step = std::fabs(buffer.at(0, 0) - buffer.at(loop - 1, 0));
    float typicalStep = std::fabs(buffer.at(loop - 1, 0) - buffer.at(loop - 2, 0));
    EXPECT_LT(step, 2.0f * typicalStep + 1e-3f);
    EXPECT_GT(peakOf(buffer), 0.1f);
}

TEST(ApplyFades, StartsAndEndsAtSilenceAndLeavesTheMiddle)
{
    AudioBuffer buffer(2, 1000);
    for (float& sample : buffer.samples)
        sample = 0.5f;
    applyFades(buffer, 100.0 / AudioBuffer::sampleRate, 200.0 / AudioBuffer::sampleRate);
    for (int channel = 0; channel < 2; ++channel) {
        EXPECT_FLOAT_EQ(buffer.at(0, channel), 0.0f);
        EXPECT_NEAR(buffer.at(999, channel), 0.0f, 1e-7);
        EXPECT_FLOAT_EQ(buffer.at(500, channel), 0.5f);
        EXPECT_LT(buffer.at(50, channel), 0.5f);
        EXPECT_LT(buffer.at(900, channel), 0.5f);
        // The fades only ever fall towards the ends.
        for (size_t i = 1; i < 100; ++i)
            EXPECT_GE(buffer.at(i, channel), buffer.at(i - 1, channel));
        for (size_t i = 801; i < 1000; ++i)
            EXPECT_LE(buffer.at(i, channel), buffer.at(i - 1, channel));
    }

    // Fades longer than the sound stay inside it.
    AudioBuffer tiny(1, 3);
    tiny.samples = { 1, 1, 1 };
    applyFades(tiny, 1.0, 1.0);
    EXPECT_NEAR(tiny.samples[2], 0.0f, 1e-7);
}

TEST(RemoveDc, TakesAwayAnOffsetButKeepsTheTone)
{
    AudioBuffer buffer(1, 44100);
    for (size_t i = 0; i < buffer.frames(); ++i)
        buffer.at(i, 0) = 0.3f + 0.4f * static_cast<float>(std::sin(2 * M_PI * 440.0 * i / AudioBuffer::sampleRate));
    removeDc(buffer);
    EXPECT_NEAR(meanOf(buffer, 0), 0.0, 1e-6);
    EXPECT_NEAR(rmsOf(buffer), 0.4 / std::sqrt(2.0), 0.02);
}

TEST(NormaliseTo, SetsThePeakAndLeavesSilence)
{
    AudioBuffer buffer(1, 3);
    buffer.samples = { 0.1f, -0.25f, 0.2f };
    normaliseTo(buffer, -6.0);
    EXPECT_NEAR(20 * std::log10(peakOf(buffer)), -6.0, 1e-4);
    EXPECT_NEAR(buffer.samples[0] / buffer.samples[2], 0.5, 1e-6);

    AudioBuffer silent(1, 10);
    normaliseTo(silent, -1.0);
    EXPECT_EQ(peakOf(silent), 0.0f);
}
