#include "platform/OpaqueCopy.h"

#include "platform/AlphaBlitter.h"

#include "PixelSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using namespace quillory;
using namespace quillory::test;

namespace {

SurfacePtr makeRgbSurface(int w, int h, const uint32_t masks[3])
{
    return SurfacePtr(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, masks[0], masks[1], masks[2], 0));
}

void fillRandomly(SDL_Surface* surface, std::mt19937& random)
{
    auto* bytes = static_cast<uint8_t*>(surface->pixels);
    for (int i = 0; i < surface->pitch * surface->h; ++i)
        bytes[i] = static_cast<uint8_t>(random());
}

// Every order of the three colour bytes of a 24-bit picture.
const uint32_t sourceLayouts[][3] = {
    { 0x0000FF, 0x00FF00, 0xFF0000 },
    { 0xFF0000, 0x00FF00, 0x0000FF },
    { 0x00FF00, 0x0000FF, 0xFF0000 },
    { 0x00FF00, 0xFF0000, 0x0000FF },
    { 0x0000FF, 0xFF0000, 0x00FF00 },
    { 0xFF0000, 0x0000FF, 0x00FF00 },
};

struct TargetLayout {
    Masks masks;
    bool routed;
};

// The canvas and screen layouts with and without alpha are copied here; a target whose
// unused byte is the low one, which SDL clears, stays with SDL.
const TargetLayout targetLayouts[] = {
    { CanvasMasks, true },
    { ScreenMasks, true },
    { { 0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0 }, true },
    { { 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0 }, true },
    { { 0xFF000000u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu }, true },
    { { 0x0000FF00u, 0x00FF0000u, 0xFF000000u, 0 }, false },
};

bool sameBytes(const SDL_Surface* a, const SDL_Surface* b)
{
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                static_cast<const uint8_t*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
            return false;
    }
    return true;
}

}

// Random pictures of widths around the four-pixel steps, in every byte order onto every
// target layout, at places that clip on every side: the bytes, the alpha or unused byte
// included, and the reported rectangle are SDL's.
TEST(OpaqueCopy, GivesSdlsBytesForEveryLayoutAndClip)
{
    struct Placement {
        SDL_Rect source;
        bool wholeSource;
        Sint16 x, y;
        SDL_Rect clip;
    } placements[] = {
        { { 0, 0, 0, 0 }, true, 1, 2, { 0, 0, 40, 12 } },
        { { 0, 0, 0, 0 }, true, -3, -1, { 0, 0, 40, 12 } },
        { { 0, 0, 0, 0 }, true, 30, 8, { 0, 0, 40, 12 } },
        { { 2, 1, 9, 3 }, false, 5, 4, { 0, 0, 40, 12 } },
        { { -2, -3, 12, 8 }, false, 0, 0, { 0, 0, 40, 12 } },
        { { 0, 0, 0, 0 }, true, 0, 0, { 3, 2, 11, 5 } },
        { { 0, 0, 0, 0 }, true, 45, 0, { 0, 0, 40, 12 } },
    };
    std::mt19937 random(11);
    for (const uint32_t* sourceMasks : sourceLayouts) {
        for (const TargetLayout& layout : targetLayouts) {
            for (int width : { 1, 3, 5, 6, 7, 10, 17, 33 }) {
                SurfacePtr source = makeRgbSurface(width, 7, sourceMasks);
                fillRandomly(source.get(), random);
                SurfacePtr ours = makeSurface(40, 12, layout.masks);
                ASSERT_EQ(OpaqueCopy::handles(source.get(), ours.get()), layout.routed);
                for (const Placement& p : placements) {
                    SurfacePtr theirs = makeSurface(40, 12, layout.masks);
                    fillRandomly(ours.get(), random);
                    std::memcpy(theirs->pixels, ours->pixels, theirs->pitch * theirs->h);
                    SDL_Rect clip = p.clip;
                    SDL_SetClipRect(ours.get(), &clip);
                    SDL_SetClipRect(theirs.get(), &clip);
                    SDL_Rect ourSource = p.source;
                    SDL_Rect theirSource = p.source;
                    SDL_Rect ourTarget { p.x, p.y, 0, 0 };
                    SDL_Rect theirTarget { p.x, p.y, 0, 0 };
                    EXPECT_EQ(AlphaBlitter::blit(source.get(), p.wholeSource ? nullptr : &ourSource,
                                  ours.get(), &ourTarget),
                        0);
                    SDL_UpperBlit(source.get(), p.wholeSource ? nullptr : &theirSource, theirs.get(),
                        &theirTarget);
                    ASSERT_TRUE(sameBytes(ours.get(), theirs.get()))
                        << "source red mask " << sourceMasks[0] << " target red mask " << layout.masks.r
                        << " alpha mask " << layout.masks.a << " width " << width << " at " << p.x << ","
                        << p.y;
                    EXPECT_EQ(ourTarget.w, theirTarget.w);
                    EXPECT_EQ(ourTarget.h, theirTarget.h);
                    if (theirTarget.w > 0 && theirTarget.h > 0) {
                        EXPECT_EQ(ourTarget.x, theirTarget.x);
                        EXPECT_EQ(ourTarget.y, theirTarget.y);
                    }
                }
            }
        }
    }
}

// Pictures that SDL blends or keys, and surfaces of other depths, are not expanded here.
TEST(OpaqueCopy, LeavesBlendedKeyedAndOtherDepthsToSdl)
{
    const uint32_t rgb[3] { 0x0000FF, 0x00FF00, 0xFF0000 };
    SurfacePtr target = makeSurface(8, 8);
    SurfacePtr plain = makeRgbSurface(8, 8, rgb);
    EXPECT_TRUE(OpaqueCopy::handles(plain.get(), target.get()));

    SurfacePtr faded = makeRgbSurface(8, 8, rgb);
    SDL_SetAlpha(faded.get(), SDL_SRCALPHA, 128);
    EXPECT_FALSE(OpaqueCopy::handles(faded.get(), target.get()));

    SurfacePtr keyed = makeRgbSurface(8, 8, rgb);
    SDL_SetColorKey(keyed.get(), SDL_SRCCOLORKEY, 0);
    EXPECT_FALSE(OpaqueCopy::handles(keyed.get(), target.get()));

    SurfacePtr deep = makeSurface(8, 8);
    SDL_SetAlpha(deep.get(), 0, 0);
    EXPECT_FALSE(OpaqueCopy::handles(deep.get(), target.get()));
    SurfacePtr shallow(SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 16, 0xF800, 0x07E0, 0x001F, 0));
    EXPECT_FALSE(OpaqueCopy::handles(plain.get(), shallow.get()));
    EXPECT_FALSE(OpaqueCopy::handles(plain.get(), plain.get()));
    EXPECT_FALSE(OpaqueCopy::handles(nullptr, target.get()));
}
