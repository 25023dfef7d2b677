/*
 * Renders small scores, written as text and parsed by scoreOf, through a real sound font and
 * checks length, peak level, the loop's seam, repeatability and the reported errors. The fixture
 * opens the font anew for each test; a render that fails returns no buffer and leaves its reason
 * in the error string.
 */
#include "FluidRenderer.h"
#include "ScoreParser.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillory;

namespace {

MusicScore scoreOf(const std::string& text)
{
    std::string error;
    std::optional<MusicScore> score = parseScore(text, error);
    // ASSERT needs a void function, so a bad score is only recorded here and the test goes on with
    // an empty one.
    EXPECT_TRUE(score.has_value()) << error;
    return score.value_or(MusicScore());
}

// One bar of piano at 120 beats a minute: two seconds, the last chord still ringing at
// the loop point.
const char* loopingPiece = "tempo 120\nmeter 4\ntail 3\nending loop\npeak -3\n"
                           "instrument piano program 0 reverb 90\n"
                           "section A 1\npiano v90 C4+E4+G4:1 r:2 D4+F4+A4:1\nend\nplay A\n";

}

class FluidRendererTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(renderer.open(QUILLORY_SOUNDFONT, error)) << error;
    }
    FluidRenderer renderer;
};

TEST_F(FluidRendererTest, LoopEndsAtTheLoopPointAndJoinsItsStart)
{
    std::string error;
    std::optional<AudioBuffer> audio = renderer.render(scoreOf(loopingPiece), error);
    ASSERT_TRUE(audio) << error;
    EXPECT_EQ(audio->channels, 2);
    // Four beats at 120 a minute are 2 seconds, 88200 frames: the 3 second tail must not lengthen
    // a loop.
    EXPECT_EQ(audio->frames(), 88200u);
    EXPECT_NEAR(20 * std::log10(peakOf(*audio)), -3.0, 0.01);
    for (int channel = 0; channel < 2; ++channel) {
        // The step across the loop point is measured against the last step before it; the small
        // constant keeps the limit usable where the wave is nearly flat.
        float seam = std::fabs(audio->at(0, channel) - audio->at(audio->frames() - 1, channel));
        float nearEnd = std::fabs(audio->at(audio->frames() - 1, channel) - audio->at(audio->frames() - 2, channel));
        EXPECT_LT(seam, 4 * nearEnd + 0.002f) << "channel " << channel;
        // The last chord is still sounding when the loop turns, so the start is not silent.
        EXPECT_GT(std::fabs(audio->at(0, channel)) + std::fabs(audio->at(1, channel)), 0.0f);
    }
}

TEST_F(FluidRendererTest, OncePieceRingsOutToSilenceAndRendersTheSameTwice)
{
    std::string text = loopingPiece;
    text.replace(text.find("ending loop"), 11, "ending once");
    std::string error;
    std::optional<AudioBuffer> first = renderer.render(scoreOf(text), error);
    ASSERT_TRUE(first) << error;
    // Played once, the piece keeps its tail: 88200 + 132300 = 220500 frames.
    EXPECT_EQ(first->frames(), 88200u + 3u * 44100u);
    EXPECT_EQ(first->at(first->frames() - 1, 0), 0.0f);
    EXPECT_EQ(first->at(0, 0), 0.0f);
    // The same renderer is used again, so notes or reverb left over from the first render would
    // show as a difference.
    std::optional<AudioBuffer> second = renderer.render(scoreOf(text), error);
    ASSERT_TRUE(second) << error;
    EXPECT_EQ(first->samples, second->samples);
}

TEST_F(FluidRendererTest, RestsOnlyIsAnErrorNotASilentFile)
{
    std::string error;
    MusicScore silent = scoreOf("instrument piano program 0\nsection A 1\npiano r:4\nend\nplay A\n");
    EXPECT_FALSE(renderer.render(silent, error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST(FluidRenderer, MissingSoundFontIsReported)
{
    FluidRenderer renderer;
    std::string error;
    EXPECT_FALSE(renderer.open("/nonexistent/none.sf2", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(renderer.render(MusicScore(), error).has_value());
}
