#include "cards/SoundSlots.h"
#include "platform/AudioFixtures.h"
#include "xui/Sfx.h"
#include "xui/AttributeContext.h"
#include "xui/Container.h"
#include "xui/IdRegistry.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

constexpr const char* Names[] = { "firstsfx", "secondsfx", "thirdsfx" };

// Three slots on the mixer's null output with a loaded sound in the middle one only, so that
// every operation meets an empty slot beside a real one.
class SoundSlotsTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        Bytes tone = constantWav(44100, 1000);
        for (Sfx* sound : { &middle, &stray })
            ASSERT_TRUE(sound->loadFromMemory(tone.data(), size32(tone)));
        slots.set(1, &middle);
    }

    Sfx middle;
    Sfx stray;
    SoundSlots slots { Names };
};

TEST_F(SoundSlotsTest, SlotsOutsideTheRowAreIgnoredAndEmptySlotsPlayNothing)
{
    EXPECT_EQ(slots.count(), 3);
    for (int slot : { -1, 3 }) {
        SCOPED_TRACE(slot);
        slots.set(slot, &stray);
        EXPECT_EQ(slots.at(slot), nullptr);
        slots.play(slot);
        EXPECT_FALSE(stray.isPlaying());
    }
    for (int slot : { -1, 0, 2, 3 }) {
        slots.play(slot);
        slots.pause(slot);
        slots.resume(slot);
        slots.stop(slot);
    }
    EXPECT_FALSE(middle.isPlaying());
    slots.play(1);
    EXPECT_TRUE(middle.isPlaying());
    slots.stop(1);
    EXPECT_FALSE(middle.isPlaying());
}

TEST_F(SoundSlotsTest, LosingTheForegroundResumesOnlyWhatWasPlaying)
{
    slots.set(2, &stray);
    slots.play(1);
    slots.pausePlaying();
    EXPECT_TRUE(middle.isPaused());
    EXPECT_FALSE(stray.isPaused());
    slots.resumePaused();
    EXPECT_TRUE(middle.isPlaying());
    EXPECT_FALSE(stray.isPlaying());
}

TEST_F(SoundSlotsTest, ReadingTakesTheNamedSoundsAndLeavesUnnamedSlots)
{
    Container element;
    IdRegistry registry;
    registry.add("tone", &stray);
    registry.add("box", &element);
    AttributeList attributes;
    // The first slot names a sound, the second is not named at all and the third names
    // something that is not a sound.
    attributes.append("firstsfx", "tone");
    attributes.append("thirdsfx", "box");
    slots.set(2, &middle);
    LoadState state;
    slots.read(AttributeContext(nullptr, element, attributes, registry, state));
    EXPECT_EQ(slots.at(0), &stray);
    EXPECT_EQ(slots.at(1), &middle);
    EXPECT_EQ(slots.at(2), nullptr);
}

}
