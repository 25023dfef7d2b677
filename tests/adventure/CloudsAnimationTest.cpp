/*
 * Checks how a cloud container shows its pictures one at a time: the first fades in, rests for a
 * hold, then crossfades to a different one. The tests drive update() with a fixed frame time and
 * read the state back through calls such as starting(), crossfading(), current() and
 * waitSeconds(). Lengths are counted in frames, so they follow from the alpha step and the hold
 * length, not from a real clock.
 */
#include "adventure/CloudsAnimation.h"
#include "xui/Image.h"

#include <gtest/gtest.h>

#include <set>

using namespace quillory;

namespace {

constexpr float FrameSeconds = 0.033f;

class CloudsAnimationTest : public ::testing::Test {
protected:
    void addPictures(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* picture = new Image;
            picture->setRect(0, 0, 10, 10, Notify::No);
            picture->setFlags(FlagsVisible, false);
            m_clouds.add(picture);
        }
    }
    // Updates until the first picture has faded in; the number of frames that took.
    int runStart()
    {
        int frames = 0;
        // The limit of 1000 frames ends the loop even when the start never does.
        while (m_clouds.starting() && frames < 1000) {
            m_clouds.update(FrameSeconds);
            ++frames;
        }
        return frames;
    }

    CloudsAnimation m_clouds;
};

}

TEST_F(CloudsAnimationTest, FadesOnePictureInSlowlyAtTheStart)
{
    addPictures(3);
    // Made visible beforehand to show that the first update resets it: that update chooses a
    // picture and leaves all three at alpha 0, and only the second takes the first step of 0.008.
    m_clouds.childAt(0)->setFlags(FlagsVisible, true);
    m_clouds.update(FrameSeconds);
    ASSERT_NE(m_clouds.current(), nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<Image*>(m_clouds.childAt(i))->alpha(), 0.0f) << i;
    m_clouds.update(FrameSeconds);
    EXPECT_TRUE(m_clouds.current()->hasFlags(FlagsVisible));
    EXPECT_FLOAT_EQ(m_clouds.current()->alpha(), CloudsAnimation::AlphaStep);

    // 0.008 per frame: 125 steps reach 1.0 within rounding, so the start takes about 126
    // more frames and never passes full opacity.
    const int frames = runStart();
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 127);
    EXPECT_LE(m_clouds.current()->alpha(), 1.0f);
    EXPECT_GT(m_clouds.current()->alpha(), 1.0f - 2 * CloudsAnimation::AlphaStep);
    EXPECT_FLOAT_EQ(m_clouds.waitSeconds(), CloudsAnimation::HoldSeconds);
}

TEST_F(CloudsAnimationTest, CrossfadesToAnotherPictureAfterTheHold)
{
    addPictures(3);
    runStart();
    Image* first = m_clouds.current();
    // Just under eight seconds nothing changes.
    for (int i = 0; i < 240; ++i)
        m_clouds.update(FrameSeconds);
    // 240 frames of 0.033 s make 7.92 s, still inside the hold; the three below bring the sum to
    // 8.019 s and start the crossfade.
    EXPECT_FALSE(m_clouds.crossfading());
    EXPECT_EQ(m_clouds.current(), first);
    for (int i = 0; i < 3; ++i)
        m_clouds.update(FrameSeconds);
    ASSERT_TRUE(m_clouds.crossfading());
    EXPECT_EQ(m_clouds.previous(), first);
    ASSERT_NE(m_clouds.current(), first);
    EXPECT_TRUE(m_clouds.current()->hasFlags(FlagsVisible));

    int frames = 0;
    while (m_clouds.crossfading() && frames < 1000) {
        m_clouds.update(FrameSeconds);
        ++frames;
    }
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 127);
    // Below one step rather than exactly 0, since repeated float steps may leave a small
    // remainder.
    EXPECT_LT(first->alpha(), CloudsAnimation::AlphaStep);
    EXPECT_LE(m_clouds.current()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(m_clouds.waitSeconds(), CloudsAnimation::HoldSeconds);
}

TEST_F(CloudsAnimationTest, EverySwitchPicksAPictureOtherThanTheLast)
{
    addPictures(2);
    runStart();
    std::set<Image*> seen { m_clouds.current() };
    // With two pictures, ruling out the current one leaves a single choice, so each round must
    // swap them. A round runs to the end of its crossfade, so the next one begins in a fresh hold.
    for (int round = 0; round < 4; ++round) {
        Image* before = m_clouds.current();
        int frames = 0;
        while (!m_clouds.crossfading() && frames < 1000) {
            m_clouds.update(FrameSeconds);
            ++frames;
        }
        ASSERT_TRUE(m_clouds.crossfading());
        EXPECT_NE(m_clouds.current(), before);
        seen.insert(m_clouds.current());
        while (m_clouds.crossfading())
            m_clouds.update(FrameSeconds);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(CloudsAnimationTest, OnePictureOrNoneStaysWithoutCrossfading)
{
    for (int pictures : { 0, 1 }) {
        CloudsAnimation clouds;
        for (int i = 0; i < pictures; ++i)
            clouds.add(new Image);
        // Long enough for several holds to run out: each time the one picture has no
        // other to give way to, and stays on the sky.
        for (int i = 0; i < 1600; ++i)
            clouds.update(FrameSeconds);
        // 1600 frames make 52.8 s: about 4 s of fading in, then room for some six holds. Without a
        // picture the start must count as over too.
        EXPECT_FALSE(clouds.starting()) << pictures;
        EXPECT_FALSE(clouds.crossfading()) << pictures;
        if (pictures == 1) {
            auto* only = static_cast<Image*>(clouds.childAt(0));
            EXPECT_EQ(clouds.current(), only);
            EXPECT_TRUE(only->hasFlags(FlagRender));
            EXPECT_GT(only->alpha(), 0.99f);
        }
    }
}

TEST_F(CloudsAnimationTest, IsNotTakenForAnotherKind)
{
    EXPECT_TRUE(m_clouds.isKindOf(CloudsAnimation::Kind));
    EXPECT_TRUE(m_clouds.isKindOf(Container::Kind));
    // The homecoming's sail animation is searched by its own kind.
    EXPECT_FALSE(m_clouds.isKindOf(154));
}
