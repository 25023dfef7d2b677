/*
 * Runs the project's blit and clear next to SDL's own, with SDL's result as the reference. Two
 * targets start with identical noise, one goes to each side, and afterwards their pixels must
 * match, as must the rectangles the blits report. A separate test fixes which pairs of surfaces
 * count as a plain copy.
 */
#include "platform/AlphaBlitter.h"
#include "platform/PixelCopy.h"

#include "PixelSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace quillory;
using namespace quillory::test;

namespace {

// Fills the pixels from a seeded generator, so equal sizes and seeds give equal surfaces and a
// failure repeats. All 32 bits are random, including a byte the layout leaves unused.
SurfacePtr noisySurface(int w, int h, const Masks& masks, unsigned seed)
{
    SurfacePtr s = makeSurface(w, h, masks);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            setPixel(s.get(), x, y, static_cast<uint32_t>(random()));
    }
    return s;
}

// Compares raw 32-bit values, so a difference in an unused byte counts, while row padding is not
// looked at. Both surfaces must be 32 bits deep.
bool samePixels(const SDL_Surface* a, const SDL_Surface* b)
{
    if (a->w != b->w || a->h != b->h)
        return false;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            if (pixelAt(a, x, y) != pixelAt(b, x, y))
                return false;
        }
    }
    return true;
}

// sourceRect and x, y are what the blit is asked for; targetClip is set on both targets
// beforehand. Sources are 30 by 20 and targets 40 by 30.
struct CopyCase {
    const char* name;
    Masks masks;
    SDL_Rect sourceRect;
    int x, y;
    SDL_Rect targetClip;
};

// The copy must leave exactly the bytes SDL's own copy leaves, and report the same area,
// whatever the clipping: at the source's edges, past the target's clip rectangle, and off
// the target altogether. The layouts include one without an alpha channel, whose unused
// byte SDL copies too.
TEST(PixelCopyTest, CopiesTheBytesSdlCopies)
{
    const Masks opaqueScreen { 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0 };
    const CopyCase cases[] = {
        { "whole picture", CanvasMasks, { 0, 0, 30, 20 }, 3, 4, { 0, 0, 40, 30 } },
        { "screen layout", ScreenMasks, { 5, 2, 17, 11 }, 10, 9, { 0, 0, 40, 30 } },
        { "no alpha channel", opaqueScreen, { 0, 0, 30, 20 }, 1, 1, { 0, 0, 40, 30 } },
        { "cut by the source's edge", CanvasMasks, { 20, 15, 30, 20 }, 0, 0, { 0, 0, 40, 30 } },
        { "cut by the clip", CanvasMasks, { 0, 0, 30, 20 }, 2, 3, { 10, 8, 12, 9 } },
        { "left of and above the target", CanvasMasks, { 0, 0, 30, 20 }, -7, -5, { 0, 0, 40, 30 } },
        { "outside the target", CanvasMasks, { 0, 0, 30, 20 }, 50, 40, { 0, 0, 40, 30 } },
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr source = noisySurface(30, 20, c.masks, 1);
        // SDL turns on SDL_SRCALPHA for a surface made with an alpha mask; without this call the
        // copy would blend.
        SDL_SetAlpha(source.get(), 0, 0);
        SurfacePtr ours = noisySurface(40, 30, c.masks, 2);
        SurfacePtr sdls = noisySurface(40, 30, c.masks, 2);
        SDL_SetClipRect(ours.get(), &c.targetClip);
        SDL_SetClipRect(sdls.get(), &c.targetClip);
        ASSERT_TRUE(PixelCopy::isPlainCopy(source.get(), ours.get()));

        // Both sides get rectangles of their own, because a blit writes the clipped area back into
        // the target rectangle. In the clip case the picture would cover x 2 to 31 and y 3 to 22,
        // and 12 by 9 pixels at 10, 8 remain.
        SDL_Rect fromOurs = c.sourceRect;
        SDL_Rect fromSdl = c.sourceRect;
        SDL_Rect toOurs { static_cast<Sint16>(c.x), static_cast<Sint16>(c.y), 0, 0 };
        SDL_Rect toSdl = toOurs;
        EXPECT_EQ(AlphaBlitter::blit(source.get(), &fromOurs, ours.get(), &toOurs), 0);
        EXPECT_EQ(SDL_UpperBlit(source.get(), &fromSdl, sdls.get(), &toSdl), 0);
        EXPECT_TRUE(samePixels(ours.get(), sdls.get()));
        EXPECT_EQ(toOurs.x, toSdl.x);
        EXPECT_EQ(toOurs.y, toSdl.y);
        EXPECT_EQ(toOurs.w, toSdl.w);
        EXPECT_EQ(toOurs.h, toSdl.h);
    }
}

// Per-surface alpha, a colour key, different layouts or another depth all change what SDL
// does with the bytes, so none of them is a plain copy.
TEST(PixelCopyTest, LeavesEveryOtherCopyToSdl)
{
    SurfacePtr target = makeSurface(4, 4);
    SurfacePtr blended = makeSurface(4, 4);
    SDL_SetAlpha(blended.get(), SDL_SRCALPHA, 255);
    SurfacePtr keyed = makeSurface(4, 4);
    // Alpha is switched off here and on the swapped surface, so that the key or the layout is the
    // sole reason for the refusal.
    SDL_SetAlpha(keyed.get(), 0, 0);
    SDL_SetColorKey(keyed.get(), SDL_SRCCOLORKEY, 0);
    SurfacePtr swapped = makeSurface(4, 4, ScreenMasks);
    SDL_SetAlpha(swapped.get(), 0, 0);
    SurfacePtr deep24(SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 24, 0xFF, 0xFF00, 0xFF0000, 0));
    SurfacePtr plain = makeSurface(4, 4);
    SDL_SetAlpha(plain.get(), 0, 0);

    EXPECT_FALSE(PixelCopy::isPlainCopy(blended.get(), target.get()));
    EXPECT_FALSE(PixelCopy::isPlainCopy(keyed.get(), target.get()));
    EXPECT_FALSE(PixelCopy::isPlainCopy(swapped.get(), target.get()));
    EXPECT_FALSE(PixelCopy::isPlainCopy(deep24.get(), target.get()));
    EXPECT_FALSE(PixelCopy::isPlainCopy(plain.get(), plain.get()));
    EXPECT_TRUE(PixelCopy::isPlainCopy(plain.get(), target.get()));
}

// Clearing touches the clip rectangle only, as SDL_FillRect does without a rectangle.
TEST(PixelCopyTest, ClearsTheClipRectangleAsSdlFills)
{
    // The last clip is empty: clear still has to report success and leave the same pixels as SDL.
    for (SDL_Rect clip : { SDL_Rect { 0, 0, 13, 9 }, SDL_Rect { 3, 2, 5, 4 }, SDL_Rect { 0, 0, 0, 0 } }) {
        SurfacePtr ours = noisySurface(13, 9, CanvasMasks, 3);
        SurfacePtr sdls = noisySurface(13, 9, CanvasMasks, 3);
        SDL_SetClipRect(ours.get(), &clip);
        SDL_SetClipRect(sdls.get(), &clip);
        EXPECT_TRUE(PixelCopy::clear(ours.get()));
        SDL_FillRect(sdls.get(), nullptr, 0);
        EXPECT_TRUE(samePixels(ours.get(), sdls.get()));
    }
    SurfacePtr deep24(SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 24, 0xFF, 0xFF00, 0xFF0000, 0));
    EXPECT_FALSE(PixelCopy::clear(deep24.get()));
}

}
