/*
 * Feeds mouse events to the slider widgets and checks the knob, the value and what reaches the
 * application. A press on the knob starts a drag, each motion turns the pointer position into a
 * knob offset and a value, and a release ends the drag. VolumeSlider also passes the value to the
 * application it was given, and Scroll drags along the vertical axis.
 */
#include "WidgetFixtures.h"
#include "xui/ApplicationLink.h"
#include "xui/Scroll.h"
#include "xui/Slider.h"
#include "xui/VolumeSlider.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

// Keeps the arguments of each kind of call in a list of their own, in call order, so a test can
// check the values sent and that the other volume list stayed empty.
class RecordingApplication : public ApplicationLink {
public:
    void executeCommand(int command) override { commands.push_back(command); }
    void openNewPlayerDialog(bool fromList) override { newPlayerFromList.push_back(fromList); }
    void previewMusicVolume(int volume) override { music.push_back(volume); }
    void previewSoundVolume(int volume) override { sound.push_back(volume); }
    int32_t currentStage() const override { return 0; }

    std::vector<int> commands;
    std::vector<bool> newPlayerFromList;
    std::vector<int> music;
    std::vector<int> sound;
};

// A slider at (100, 50) with a 200-pixel back and a 20-pixel knob: 180 pixels of travel.
struct SliderParts {
    // The struct keeps ownership and hands out raw pointers, so the tests declare the parts before
    // the slider and they are destroyed after it.
    std::unique_ptr<Surface> back { solidSurface(200, 20) };
    std::unique_ptr<Surface> knob { solidSurface(20, 20) };

    void fit(Slider& slider, int minimum, int maximum, SliderType type)
    {
        slider.setBackTexture(back.get());
        slider.setKnobTexture(knob.get());
        slider.setRect(100, 50, 200, 20, Notify::Yes);
        slider.setType(type);
        slider.setRange(minimum, maximum);
        // The range has to be set first, because setValue clamps to it.
        slider.setValue(minimum);
    }
};

}

TEST(Slider, DraggingTheKnob)
{
    // The grab is 5 pixels into the knob, so pointer 195 means offset 195 - 100 - 5 = 90, and 90
    // of 180 pixels over 0 to 100 is 50. A discrete slider with 4 steps snaps to multiples of 45:
    // a move of 70 is 1.56 steps, rounds to 2 and lands on 90.
    struct Case {
        SliderType type;
        int maximum;
        int pointerX;
        int knobOffset;
        int value;
    } cases[] = {
        { SliderType::Smooth, 100, 195, 90, 50 },
        { SliderType::Smooth, 100, 50, 0, 0 },
        { SliderType::Smooth, 100, 500, 180, 100 },
        { SliderType::Discrete, 4, 105 + 40, 45, 1 },
        { SliderType::Discrete, 4, 105 + 70, 90, 2 },
        { SliderType::Discrete, 4, 105 + 150, 135, 3 },
        { SliderType::Discrete, 4, 105 + 170, 180, 4 },
    };
    for (const Case& c : cases) {
        SliderParts parts;
        Slider slider;
        parts.fit(slider, 0, c.maximum, c.type);
        // Grab the knob 5 pixels from its left edge.
        ASSERT_TRUE(slider.handleEvent(press(105, 60)));
        EXPECT_TRUE(slider.dragging());
        EXPECT_TRUE(slider.handleEvent(motion(c.pointerX, 400, 1))) << "drag motion is consumed anywhere";
        EXPECT_EQ(slider.knobOffset(), c.knobOffset) << c.pointerX;
        EXPECT_EQ(slider.value(), c.value) << c.pointerX;
        EXPECT_EQ(slider.knobRect().x, 100 + c.knobOffset);
    }
}

TEST(Slider, PressAndReleaseRules)
{
    SliderParts parts;
    Slider slider;
    parts.fit(slider, 0, 100, SliderType::Smooth);
    // The back spans x 100 to 300 but the knob just 100 to 120, so 200 misses the knob.
    EXPECT_FALSE(slider.handleEvent(press(200, 60))) << "a press on the back, not the knob";
    EXPECT_FALSE(slider.handleEvent(motion(150, 60, 1))) << "no drag, no motion";
    EXPECT_FALSE(slider.handleEvent(release(200, 60)));
    EXPECT_FALSE(slider.handleEvent(press(105, 60, 3))) << "only the left button grabs";
    ASSERT_TRUE(slider.handleEvent(press(105, 60)));
    slider.handleEvent(motion(150, 60, 1));
    EXPECT_TRUE(slider.handleEvent(release(700, 500))) << "a release anywhere ends the drag";
    EXPECT_FALSE(slider.dragging());
}

TEST(Slider, SetValueClampsAndPlacesTheKnob)
{
    SliderParts parts;
    Slider slider;
    parts.fit(slider, 0, 100, SliderType::Smooth);
    slider.setValue(50);
    EXPECT_EQ(slider.knobOffset(), 90);
    slider.setValue(150);
    EXPECT_EQ(slider.value(), 100);
    EXPECT_EQ(slider.knobOffset(), 180);
    slider.setRange(0, 10);
    EXPECT_EQ(slider.value(), 100) << "a new range leaves the value";
}

TEST(Slider, EmptyRangeKeepsTheKnobAtTheStart)
{
    SliderParts parts;
    Slider slider;
    parts.fit(slider, 5, 5, SliderType::Discrete);
    slider.setValue(9);
    EXPECT_EQ(slider.value(), 5);
    EXPECT_EQ(slider.knobOffset(), 0);
    ASSERT_TRUE(slider.handleEvent(press(105, 60)));
    // With an empty range the drag still consumes the motion, but knob and value have nowhere to
    // go.
    EXPECT_TRUE(slider.handleEvent(motion(250, 60, 1)));
    EXPECT_EQ(slider.knobOffset(), 0);
    EXPECT_EQ(slider.value(), 5);
}

TEST(VolumeSlider, PreviewsTheVolumeOnEveryMotion)
{
    SliderParts parts;
    RecordingApplication application;
    VolumeSlider music;
    parts.fit(music, 0, 100, SliderType::Smooth);
    music.setVolumeKind(1);
    music.handleEvent(press(105, 60));
    music.handleEvent(motion(150, 60, 1));
    EXPECT_TRUE(application.music.empty()) << "no Application handed over yet";
    music.setApplication(&application);
    // Pointer 195 is offset 90 and volume 50; 285 is offset 180 and volume 100.
    music.handleEvent(motion(195, 60, 1));
    music.handleEvent(motion(285, 60, 1));
    EXPECT_EQ(application.music, (std::vector<int> { 50, 100 }));
    EXPECT_TRUE(application.sound.empty());

    VolumeSlider sound;
    parts.fit(sound, 0, 100, SliderType::Smooth);
    // A kind of 7 reads back as 2 and goes to the sound preview.
    sound.setVolumeKind(7);
    sound.setApplication(&application);
    sound.handleEvent(press(105, 60));
    // The pointer is where it was pressed, yet the motion is still reported, with the value 0.
    sound.handleEvent(motion(105, 60, 1));
    EXPECT_EQ(application.sound, (std::vector<int> { 0 }));
    EXPECT_EQ(sound.volumeKind(), 2);
    EXPECT_TRUE(sound.isKindOf(Slider::Kind));
    EXPECT_TRUE(sound.isKindOf(2));
}

TEST(Scroll, WorksVerticallyAndSetValueLeavesTheKnob)
{
    auto back = solidSurface(20, 200);
    auto knob = solidSurface(20, 20);
    Scroll scroll;
    scroll.setBackTexture(back.get());
    scroll.setKnobTexture(knob.get());
    scroll.setRect(10, 100, 20, 200, Notify::Yes);
    scroll.setRange(0, 100);
    // Unlike in Slider, setValue does not move the knob here, so it stays at the top for the grab
    // below.
    scroll.setValue(60);
    EXPECT_EQ(scroll.knobOffset(), 0);
    EXPECT_EQ(scroll.knobRect(), Rect(10, 100, 20, 20));
    EXPECT_FALSE(scroll.handleEvent(press(15, 250)));
    ASSERT_TRUE(scroll.handleEvent(press(15, 105)));
    // Only y counts: 195 - 100 - 5 is offset 90, half of the 180-pixel travel, so the value is 50.
    EXPECT_TRUE(scroll.handleEvent(motion(400, 195, 1)));
    EXPECT_EQ(scroll.knobOffset(), 90);
    EXPECT_EQ(scroll.value(), 50);
    EXPECT_TRUE(scroll.handleEvent(release(0, 0)));
    EXPECT_FALSE(scroll.dragging());
}
