/*
 * Covers the picture widget: cutting a sprite sheet into frames, stepping and timing the
 * animation, fading, rotation and picking by pixel. Most tests share a three-frame sheet whose
 * colours tell which frame was drawn. An image only points at its texture, so each test keeps the
 * surface alive in a local variable, and alpha set on the image shows up on that surface.
 */
#include "WidgetFixtures.h"
#include "xui/Container.h"
#include "xui/HitTester.h"
#include "xui/Image.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

// Notes which frame is current at the moment the end of the animation is reported, so a test can
// check both how often and when that happens.
class RecordingImage : public Image {
public:
    void onAnimationEnd() override { endsAt.push_back(currentFrame()); }
    std::vector<int> endsAt;
};

// Three 32 by 32 frames side by side: red, green, blue.
std::unique_ptr<Surface> threeFrameSheet()
{
    // The sheet starts out all red, so only the second and third frames need painting over.
    auto sheet = solidSurface(96, 32, 255, 0, 0);
    SDL_Surface* pixels = sheet->surface();
    SDL_Rect green { 32, 0, 32, 32 };
    SDL_Rect blue { 64, 0, 32, 32 };
    SDL_FillRect(pixels, &green, SDL_MapRGBA(pixels->format, 0, 255, 0, 255));
    SDL_FillRect(pixels, &blue, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
    return sheet;
}

}

TEST(Image, SpriteSheetFrames)
{
    auto sheet = threeFrameSheet();
    Image image;
    image.setTexture(sheet.get());
    EXPECT_EQ(image.frameCount(), 1) << "a plain picture is one frame";
    image.setFrameSize(32, 32);
    EXPECT_EQ(image.frameCount(), 3);
    image.setFrame(2);
    EXPECT_EQ(image.frameSource(), Rect(64, 0, 32, 32));

    image.setRect(0, 0, 32, 32, Notify::Yes);
    Canvas canvas(32, 32);
    image.render(canvas.painter);
    // In this pixel layout alpha is the top byte and red the lowest, with blue just below alpha,
    // so opaque blue reads 0xFFFF0000.
    EXPECT_EQ(canvas.pixel(10, 10), 0xFFFF0000u) << "frame 2 is the blue one";

    image.setFrameSize(32, 64);
    EXPECT_EQ(image.frameCount(), 0) << "a frame taller than the sheet";
    image.setTexture(nullptr);
    EXPECT_EQ(image.frameCount(), 0);
}

TEST(Image, RandomFrameStaysInRange)
{
    auto sheet = threeFrameSheet();
    Image image;
    image.setTexture(sheet.get());
    image.setFrameSize(32, 32);
    for (int i = 0; i < 200; ++i) {
        // A frame of -1 asks for a random one. Many rounds are run because a single draw could
        // land in range by luck.
        image.setFrame(-1);
        EXPECT_GE(image.currentFrame(), 0);
        EXPECT_LT(image.currentFrame(), 3);
    }
}

TEST(Image, FrameSequencesOfBothLoopModes)
{
    // Both modes start at frame 0, and the lists begin with the frame after the first step.
    // Ping-pong holds frame 2 for two steps before turning but passes through frame 0 only once.
    // Wrap reports the end while frame 2 is still current, not after the return to 0.
    struct Case {
        LoopMode mode;
        std::vector<int> frames;
        std::vector<int> endsAt;
    } cases[] = {
        { LoopMode::PingPong, { 1, 2, 2, 1, 0, 1, 2, 2, 1 }, { 2, 1, 2 } },
        { LoopMode::Wrap, { 1, 2, 0, 1, 2, 0, 1 }, { 2, 2 } },
    };
    auto sheet = threeFrameSheet();
    for (const Case& c : cases) {
        RecordingImage image;
        image.setTexture(sheet.get());
        image.setFrameSize(32, 32);
        image.setLoopMode(c.mode);
        std::vector<int> frames;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            image.advanceFrame();
            frames.push_back(image.currentFrame());
        }
        EXPECT_EQ(frames, c.frames) << static_cast<int>(c.mode);
        EXPECT_EQ(image.endsAt, c.endsAt) << static_cast<int>(c.mode);
    }
}

TEST(Image, UpdateAdvancesByTheIntervalAndFades)
{
    auto sheet = threeFrameSheet();
    Image image;
    image.setTexture(sheet.get());
    image.setFrameSize(32, 32);
    // An update of 0.3125 holds two intervals of 0.125 and leaves 0.0625 over. That rest must be
    // kept, since the next 0.0625 completes a third interval and wraps to frame 0. These values
    // are exact in binary, so no rounding blurs the result.
    image.setFrameInterval(0.125f);
    image.update(0.3125f);
    EXPECT_EQ(image.currentFrame(), 2);
    image.update(0.0625f);
    EXPECT_EQ(image.currentFrame(), 0);

    image.fadeTo(0.0f, 1.0f);
    image.update(0.5f);
    EXPECT_NEAR(image.alpha(), 0.5f, 1e-6f);
    // Half of 255 is 127.5, which is cut to 127 rather than rounded up.
    EXPECT_EQ(sheet->surface()->format->alpha, 127);
    image.update(0.5f);
    EXPECT_EQ(image.alpha(), 0.0f);
    EXPECT_FALSE(image.fading());
    image.setAlpha(1.0f);
    EXPECT_EQ(sheet->surface()->format->alpha, 255);
}

TEST(Image, RotationDrawsARotatedCopy)
{
    auto picture = solidSurface(20, 10);
    Image image;
    image.setTexture(picture.get());
    image.setRect(0, 0, 40, 40, Notify::Yes);
    image.setRotation(90.0f);
    Canvas canvas(40, 40);
    image.render(canvas.painter);
    // Turned a quarter round, the 20 by 10 picture stands 10 wide and 20 high.
    EXPECT_EQ(canvas.target.channelAt(5, 15, 3), 255);
    EXPECT_EQ(canvas.target.channelAt(15, 5, 3), 0);
    // Back at 0 degrees the picture is drawn 20 wide again, which shows that turning it did not
    // alter the texture.
    image.setRotation(0.0f);
    image.render(canvas.painter);
    EXPECT_EQ(canvas.target.channelAt(15, 5, 3), 255);
}

TEST(Image, PixelExactPickingSamplesTheWholeTexture)
{
    // Left half opaque, right half fully transparent.
    auto picture = solidSurface(20, 10);
    SDL_Rect clear { 10, 0, 10, 10 };
    SDL_FillRect(picture->surface(), &clear, SDL_MapRGBA(picture->surface()->format, 0, 0, 0, 0));
    Container root;
    root.setAutoBounds(false, false, false, false);
    root.setRect(0, 0, 100, 100, Notify::Yes);
    auto* image = new Image;
    image->setTexture(picture.get());
    image->setRect(30, 40, 20, 10, Notify::Yes);
    root.add(image);
    PixelHitTester tester;
    // The image starts at (30, 40), so this point samples texel (5, 5) in the opaque half. The
    // next samples (15, 5) in the clear half, and x 29 lies just left of the image. The last two
    // give null although the root container covers them.
    EXPECT_EQ(tester.pick(&root, 35, 45), image);
    EXPECT_EQ(tester.pick(&root, 45, 45), nullptr);
    EXPECT_EQ(tester.pick(&root, 29, 45), nullptr);
}
