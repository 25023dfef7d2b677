#include "platform/AlphaFade.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace quillory;

namespace {

using Pace = AlphaFade::Pace;

struct FadeCase {
    const char* name;
    Pace pace;
    float from;
    float target;
    float seconds;
    std::vector<float> steps;
    // The alpha each step gives, none where the step gives nothing.
    std::vector<std::optional<float>> expected;
    bool runningAfter;
};

}

TEST(AlphaFade, StepsTowardsTheTargetAsItsPaceSays)
{
    const std::vector<FadeCase> cases = {
        // The elapsed share of the time, taken of the distance still left.
        { "fade in", Pace::Accelerating, 0.0f, 1.0f, 1.0f, { 0.25f, 0.25f, 0.25f, 0.25f },
            { 0.25f, 0.625f, 0.90625f, 1.0f }, false },
        // An even movement that arrives one step before the time is up.
        { "fade out", Pace::Linear, 1.0f, 0.0f, 1.0f, { 0.25f, 0.25f, 0.25f, 0.25f },
            { 2.0f / 3.0f, 1.0f / 3.0f, 0.0f, 0.0f }, false },
        { "not finished yet", Pace::Linear, 0.0f, 1.0f, 1.0f, { 0.25f }, { 1.0f / 3.0f }, true },
        // A step past the end gives the target exactly, never beyond it.
        { "overshoot", Pace::Accelerating, 0.2f, 0.8f, 0.5f, { 0.25f, 2.0f }, { 0.5f, 0.8f }, false },
        { "overshoot, even pace", Pace::Linear, 0.8f, 0.2f, 0.5f, { 3.0f }, { 0.2f }, false },
        { "no time", Pace::Accelerating, 0.3f, 1.0f, 0.0f, { 0.1f }, { std::nullopt }, false },
        { "negative time", Pace::Linear, 0.3f, 1.0f, -1.0f, { 0.1f }, { std::nullopt }, false },
        // The fade still takes its time; callers that want nothing then do not start one.
        { "already there", Pace::Accelerating, 0.5f, 0.5f, 0.5f, { 0.25f, 0.25f }, { 0.5f, 0.5f }, false },
        { "already there, even pace", Pace::Linear, 0.5f, 0.5f, 0.5f, { 0.25f, 0.25f }, { 0.5f, 0.5f }, false },
        { "after the end", Pace::Accelerating, 0.0f, 1.0f, 0.1f, { 0.2f, 0.2f }, { 1.0f, std::nullopt }, false },
    };
    for (const FadeCase& c : cases) {
        AlphaFade fade(c.pace);
        fade.setValue(c.from);
        fade.start(c.target, c.seconds);
        EXPECT_EQ(fade.isRunning(), c.seconds > 0.0f) << c.name;
        ASSERT_EQ(c.steps.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            std::optional<float> alpha = fade.step(c.steps[i]);
            ASSERT_EQ(alpha.has_value(), c.expected[i].has_value()) << c.name << ", step " << i;
            if (!alpha)
                continue;
            EXPECT_NEAR(*alpha, *c.expected[i], 1e-6f) << c.name << ", step " << i;
            // The owner applies the value and hands it back, as the fading elements do.
            fade.setValue(*alpha);
        }
        EXPECT_EQ(fade.isRunning(), c.runningAfter) << c.name;
        EXPECT_EQ(fade.target(), c.target) << c.name;
    }
}

TEST(AlphaFade, StopAndRestart)
{
    AlphaFade fade;
    EXPECT_EQ(fade.value(), 1.0f);
    EXPECT_FALSE(fade.isRunning());
    EXPECT_FALSE(fade.step(1.0f));

    fade.start(0.0f, 1.0f);
    ASSERT_TRUE(fade.step(0.5f));
    fade.stop();
    EXPECT_FALSE(fade.isRunning());
    EXPECT_FALSE(fade.step(0.5f));
    EXPECT_EQ(fade.value(), 1.0f) << "the value is the owner's to set";

    // A new start counts its time from nothing, not from the stopped fade's.
    fade.setValue(0.5f);
    fade.start(1.0f, 1.0f);
    std::optional<float> alpha = fade.step(0.5f);
    ASSERT_TRUE(alpha);
    EXPECT_FLOAT_EQ(*alpha, 0.75f);
    EXPECT_TRUE(fade.isRunning());

    // A fade with no time ends a running one.
    fade.start(0.0f, 0.0f);
    EXPECT_FALSE(fade.isRunning());
    EXPECT_FALSE(fade.step(0.5f));
}
