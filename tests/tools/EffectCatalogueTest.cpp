#include "EffectCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace quillory;

TEST(EffectCatalogue, NamesEverySoundTheGameAsksFor)
{
    // The card board's fourteen sounds are named after their attribute without "sfx"; the
    // level area, buttons, check boxes, sliders, the map, the eye spy scenes and the
    // homecoming have theirs too.
    const char* required[] = {
        "cardfree.wav", "cardnotfree.wav", "undo.wav", "magnet.wav", "joker.wav", "key.wav", "lock.wav",
        "shuffle.wav", "cardpile.wav", "stockpile.wav", "cardload.wav", "match.wav", "bonus.wav",
        "completed.wav", "cardsturnover.wav", "button.wav", "checkbox.wav", "checkboxon.wav", "sliderknob.wav",
        "mapmarker.wav", "mapscroll.wav", "found.wav", "notfound.wav", "cluereveal.wav", "homecoming.wav", "theend.wav",
    };
    std::set<std::string> names;
    for (const EffectRecipe& effect : effectCatalogue()) {
        EXPECT_TRUE(names.insert(effect.file).second) << effect.file << " twice";
        EXPECT_NE(!effect.synthesize, effect.scoreFile.empty()) << effect.file << " needs exactly one source";
        EXPECT_FALSE(effect.usedBy.empty()) << effect.file;
    }
    for (const char* name : required)
        EXPECT_TRUE(names.count(name)) << name;
}

TEST(EffectCatalogue, SynthesizedSoundsAreCleanAndRepeatable)
{
    for (const EffectRecipe& effect : effectCatalogue()) {
        if (!effect.synthesize)
            continue;
        SCOPED_TRACE(effect.file);
        AudioBuffer sound = effect.synthesize();
        ASSERT_EQ(sound.channels, 1);
        EXPECT_GE(sound.seconds(), 0.03);
        EXPECT_LE(sound.seconds(), 2.5);
        float peak = peakOf(sound);
        EXPECT_GT(peak, 0.05f);
        EXPECT_LT(20 * std::log10(peak), -1.0) << "peak must stay below -1 dBFS";
        EXPECT_LT(std::fabs(meanOf(sound, 0)), 1e-3) << "no DC offset";
        // It starts and stops at silence: no click at either end.
        EXPECT_LT(std::fabs(sound.samples.front()), 1e-4f);
        EXPECT_LT(std::fabs(sound.samples.back()), 1e-4f);
        // No jump anywhere larger than a clean sound at these levels can make.
        float largestStep = 0.0f;
        for (size_t i = 1; i < sound.samples.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(sound.samples[i] - sound.samples[i - 1]));
        EXPECT_LT(largestStep, 0.9f * 2 * peak);
        EXPECT_EQ(effect.synthesize().samples, sound.samples) << "the bake must be deterministic";
    }
}
