#include "platform/RotatedCopy.h"

#include "PixelSupport.h"

#include <SDL/SDL_rotozoom.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace quillory;
using namespace quillory::test;

namespace {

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

// Everything a holder of the picture can see: size, layout, settings and shown pixels.
::testing::AssertionResult sameAsLibrary(const SDL_Surface* ours, const SDL_Surface* library)
{
    if (!ours || !library)
        return ::testing::AssertionFailure() << "no surface";
    if (ours->w != library->w || ours->h != library->h)
        return ::testing::AssertionFailure() << "size " << ours->w << "x" << ours->h << " instead of "
                                             << library->w << "x" << library->h;
    const SDL_PixelFormat* a = ours->format;
    const SDL_PixelFormat* b = library->format;
    if (a->Rmask != b->Rmask || a->Gmask != b->Gmask || a->Bmask != b->Bmask || a->Amask != b->Amask)
        return ::testing::AssertionFailure() << "layout";
    const Uint32 settings = SDL_SRCALPHA | SDL_SRCCOLORKEY;
    if ((ours->flags & settings) != (library->flags & settings) || a->colorkey != b->colorkey || a->alpha != b->alpha)
        return ::testing::AssertionFailure() << "settings";
    for (int y = 0; y < ours->h; ++y) {
        for (int x = 0; x < ours->w; ++x) {
            if (pixelAt(ours, x, y) != pixelAt(library, x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Card-sized and odd-sized pictures in both layouts, turned through every angle the
// layouts use and many in between, negative and beyond a full turn: each copy must be the
// library's to the byte, with either inner loop.
TEST(RotatedCopyTest, MatchesTheLibraryPixelForPixel)
{
    struct Picture {
        int w, h;
        Masks masks;
    };
    const Picture pictures[] = {
        { 52, 80, CanvasMasks }, { 60, 88, ScreenMasks }, { 7, 3, CanvasMasks }, { 1, 1, CanvasMasks },
    };
    unsigned seed = 1;
    for (const Picture& p : pictures) {
        SurfacePtr source = noisySurface(p.w, p.h, p.masks, seed++);
        for (double angle = -400.0; angle < 400.0; angle += 2.93) {
            SCOPED_TRACE(std::to_string(p.w) + "x" + std::to_string(p.h) + " at " + std::to_string(angle));
            SurfacePtr library(rotozoomSurface(source.get(), angle, 1.0, SMOOTHING_ON));
            SurfacePtr fastest(RotatedCopy::make(source.get(), angle));
            SurfacePtr plain(RotatedCopy::make(source.get(), angle, RotatedCopy::Loop::Plain));
            ASSERT_TRUE(sameAsLibrary(fastest.get(), library.get()));
            ASSERT_TRUE(sameAsLibrary(plain.get(), library.get()));
        }
    }
    // The whole degrees the level layouts are drawn at, on a card-sized picture.
    SurfacePtr card = noisySurface(52, 80, CanvasMasks, 99);
    for (int degrees = 1; degrees < 360; ++degrees) {
        SCOPED_TRACE(degrees);
        SurfacePtr library(rotozoomSurface(card.get(), degrees, 1.0, SMOOTHING_ON));
        SurfacePtr ours(RotatedCopy::make(card.get(), degrees));
        ASSERT_TRUE(sameAsLibrary(ours.get(), library.get()));
    }
}

// Angles the library only scales at, other depths, colour-keyed sources and very large
// pictures stay with the library.
TEST(RotatedCopyTest, LeavesOtherRotationsToTheLibrary)
{
    SurfacePtr plain = makeSurface(4, 4);
    SurfacePtr keyed = makeSurface(4, 4);
    SDL_SetColorKey(keyed.get(), SDL_SRCCOLORKEY, 0);
    SurfacePtr deep24(SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 24, 0xFF, 0xFF00, 0xFF0000, 0));

    EXPECT_TRUE(RotatedCopy::handles(plain.get(), 0.01));
    EXPECT_TRUE(RotatedCopy::handles(plain.get(), -0.01));
    EXPECT_FALSE(RotatedCopy::handles(plain.get(), 0.001));
    EXPECT_FALSE(RotatedCopy::handles(plain.get(), 0.0));
    EXPECT_FALSE(RotatedCopy::handles(keyed.get(), 30.0));
    EXPECT_FALSE(RotatedCopy::handles(deep24.get(), 30.0));
    EXPECT_FALSE(RotatedCopy::handles(nullptr, 30.0));
    SurfacePtr wide = makeSurface(2049, 1);
    EXPECT_FALSE(RotatedCopy::handles(wide.get(), 30.0));
    EXPECT_EQ(RotatedCopy::make(deep24.get(), 30.0), nullptr);
}

}
