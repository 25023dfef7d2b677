#include "platform/Painter.h"
#include "platform/Surface.h"
#include "platform/SurfaceCopy.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

using namespace quillory;

namespace {

// A 256 by 3 picture: column x holds red x in row 0, green x in row 1, blue x in row 2.
void fillRamp(Surface& surface)
{
    for (int x = 0; x < 256; ++x) {
        for (int row = 0; row < 3; ++row) {
            SDL_Rect pixel { Sint16(x), Sint16(row), 1, 1 };
            const Uint8 v = Uint8(x);
            SDL_FillRect(surface.surface(), &pixel,
                SDL_MapRGBA(surface.surface()->format, row == 0 ? v : 7, row == 1 ? v : 99, row == 2 ? v : 201, 255));
        }
    }
}

// The one-pass darkened copy gives exactly what a copy and a filled black box give, also
// onto a screen whose red and blue sit the other way round.
TEST(SurfaceCopy, DarkenedCopyMatchesCopyThenFilledBox)
{
    Surface source(Surface::createCanvas(256, 3));
    fillRamp(source);
    for (uint32_t redMask : { 0x000000FFu, 0x00FF0000u }) {
        const uint32_t blueMask = redMask == 0xFFu ? 0x00FF0000u : 0x000000FFu;
        for (int alpha : { 0, 1, 63, 127, 128, 191, 254, 255 }) {
            SCOPED_TRACE(testing::Message() << "red mask " << redMask << ", alpha " << alpha);
            Surface fast(SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 3, 32, redMask, 0xFF00, blueMask, 0));
            Surface slow(SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 3, 32, redMask, 0xFF00, blueMask, 0));
            copyDarkened(source, fast, alpha);
            copyWholeSurface(source, slow);
            Painter painter(slow);
            painter.setClip(slow.bounds());
            painter.setAlpha(alpha);
            painter.fillRect(slow.bounds());
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 256; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(fast.channelAt(x, y, c), slow.channelAt(x, y, c)) << x << ", " << y << " channel " << c;
        }
    }
}

TEST(SurfaceCopy, CoveredBoundsOfTheVisiblePixels)
{
    Surface surface(Surface::createCanvas(50, 40));
    clearWholeSurface(surface);
    EXPECT_TRUE(coveredBounds(surface).isEmpty());
    SDL_Rect a { 3, 30, 1, 1 };
    SDL_Rect b { 20, 5, 10, 2 };
    SDL_FillRect(surface.surface(), &a, SDL_MapRGBA(surface.surface()->format, 0, 0, 0, 1));
    SDL_FillRect(surface.surface(), &b, SDL_MapRGBA(surface.surface()->format, 255, 0, 0, 255));
    EXPECT_EQ(coveredBounds(surface), (Rect { 3, 5, 27, 26 }));
    // Colour without alpha does not count.
    SDL_Rect c { 45, 38, 1, 1 };
    SDL_FillRect(surface.surface(), &c, SDL_MapRGBA(surface.surface()->format, 255, 255, 255, 0));
    EXPECT_EQ(coveredBounds(surface), (Rect { 3, 5, 27, 26 }));
}

}
