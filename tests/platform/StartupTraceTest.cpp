#include "platform/StartupTrace.h"

#include "platform/Surface.h"

#include "PixelSupport.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::test;

namespace {

struct PixelCase {
    const char* name;
    int x;
    int y;
    Rgba colour;
    bool nonBlack;
};

}

// The start-up measurement counts a picture as shown only once a pixel has a colour: a
// picture that is black but for its alpha, or black everywhere, is still the black start.
TEST(StartupTraceTest, TellsBlackPicturesFromPicturesWithColour)
{
    const PixelCase cases[] = {
        { "all black", 0, 0, { 0, 0, 0, 255 }, false },
        { "black with no alpha", 3, 2, { 0, 0, 0, 0 }, false },
        { "alpha alone", 9, 6, { 0, 0, 0, 17 }, false },
        { "red in the first pixel", 0, 0, { 1, 0, 0, 255 }, true },
        { "green mid-row", 5, 3, { 0, 1, 0, 0 }, true },
        { "blue in the last pixel", 9, 6, { 0, 0, 1, 255 }, true },
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr surface(Surface::createCanvas(10, 7));
        ASSERT_TRUE(surface);
        SDL_FillRect(surface.get(), nullptr, 0);
        setPixel(surface.get(), c.x, c.y, pack(surface.get(), c.colour));
        EXPECT_EQ(hasNonBlackPixel(surface.get()), c.nonBlack);
    }
}

TEST(StartupTraceTest, AMissingOrEmptySurfaceHasNoColour)
{
    EXPECT_FALSE(hasNonBlackPixel(nullptr));
    SurfacePtr empty(SDL_CreateRGBSurface(SDL_SWSURFACE, 0, 0, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000));
    EXPECT_FALSE(hasNonBlackPixel(empty.get()));
}
