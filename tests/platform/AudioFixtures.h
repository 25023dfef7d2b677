#pragma once

// Shared helpers of the audio tests: measuring the mixed output and a fixture that runs the
// mixer on the null output.

#include "SoundFiles.h"
#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace quillory::testing {

// The mixed output of `frames` frames, interleaved stereo.
inline std::vector<int16_t> mixFrames(int frames)
{
    std::vector<int16_t> out(2 * static_cast<size_t>(frames));
    EXPECT_EQ(audio::mixForTest(out.data(), frames), frames);
    return out;
}

// Mixes `seconds` of output in frame-sized steps and runs the queued callbacks after each
// step, as the frame cycle does.
inline void playFor(double seconds)
{
    int frames = static_cast<int>(seconds * 44100);
    while (frames > 0) {
        int step = std::min(frames, 1455);
        mixFrames(step);
        audio::dispatchPendingCallbacks();
        frames -= step;
    }
}

inline int peak(const std::vector<int16_t>& samples)
{
    int best = 0;
    for (int16_t s : samples)
        best = std::max(best, std::abs(static_cast<int>(s)));
    return best;
}

inline double rms(const std::vector<int16_t>& samples)
{
    if (samples.empty())
        return 0.0;
    double sum = 0.0;
    for (int16_t s : samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

inline int32_t size32(const Bytes& bytes)
{
    return static_cast<int32_t>(bytes.size());
}

// Runs every test on a fresh mixer on the null output, at full global volumes.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(audio::init(-1, 44100, 256, nullptr));
        ASSERT_FALSE(audio::hasDevice());
    }
    void TearDown() override { audio::shutdown(); }
};

}
