#include "platform/RgbPictureBlitter.h"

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
    bool unusedLowByte;
};

const TargetLayout targetLayouts[] = {
    { CanvasMasks, false },
    { ScreenMasks, false },
    { { 0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0 }, false },
    { { 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0 }, false },
    { { 0xFF000000u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu }, false },
    { { 0x0000FF00u, 0x00FF0000u, 0xFF000000u, 0 }, true },
};

// How a picture is drawn: without per-surface alpha (an opaque copy), or with SDL_SRCALPHA
// and a value. Fades from 1 to 254 are handled here; 0 and 255 with the switch on stay
// with SDL, and so does an opaque copy onto a target whose unused byte is the low one,
// which SDL clears.
struct Drawing {
    bool surfaceAlpha;
    int value;
};

const Drawing drawings[] = { { false, 0 }, { true, 1 }, { true, 77 }, { true, 128 }, { true, 254 },
    { true, 255 }, { true, 0 } };

bool routed(const Drawing& drawing, const TargetLayout& layout)
{
    if (drawing.surfaceAlpha)
        return drawing.value > 0 && drawing.value < 255;
    return !layout.unusedLowByte;
}

void applyDrawing(SDL_Surface* source, const Drawing& drawing)
{
    SDL_SetAlpha(source, drawing.surfaceAlpha ? SDL_SRCALPHA : 0, static_cast<Uint8>(drawing.value));
}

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

// A fading 24-bit picture leaves the target's alpha as it was. SDL's compatibility layer
// does so when the whole target is drawn, but with a clip or an offset it writes other
// bytes of the target into the alpha of every row after the first; the game keeps the
// alpha, so the comparison puts the kept alpha into SDL's result.
void keepAlphaOf(const SDL_Surface* before, SDL_Surface* theirs)
{
    const uint32_t alpha = theirs->format->Amask;
    for (int y = 0; y < theirs->h; ++y)
        for (int x = 0; x < theirs->w; ++x)
            setPixel(theirs, x, y, (pixelAt(theirs, x, y) & ~alpha) | (pixelAt(before, x, y) & alpha));
}

// Random pictures of widths around the four-pixel steps, in every byte order onto every
// target layout, opaque and fading, at places that clip on every side: the bytes, the
// alpha or unused byte included, and the reported rectangle are SDL's.
TEST(RgbPictureBlitter, GivesSdlsBytesForEveryLayoutFadeAndClip)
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
    for (const Drawing& drawing : drawings) {
    for (const uint32_t* sourceMasks : sourceLayouts) {
        for (const TargetLayout& layout : targetLayouts) {
            for (int width : { 1, 3, 5, 6, 7, 10, 17, 33 }) {
                SurfacePtr source = makeRgbSurface(width, 7, sourceMasks);
                fillRandomly(source.get(), random);
                applyDrawing(source.get(), drawing);
                SurfacePtr ours = makeSurface(40, 12, layout.masks);
                ASSERT_EQ(RgbPictureBlitter::handles(source.get(), ours.get()), routed(drawing, layout));
                for (const Placement& p : placements) {
                    SurfacePtr theirs = makeSurface(40, 12, layout.masks);
                    fillRandomly(ours.get(), random);
                    std::memcpy(theirs->pixels, ours->pixels, theirs->pitch * theirs->h);
                    SurfacePtr before = makeSurface(40, 12, layout.masks);
                    std::memcpy(before->pixels, ours->pixels, theirs->pitch * theirs->h);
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
                    if (drawing.surfaceAlpha && routed(drawing, layout) && layout.masks.a != 0)
                        keepAlphaOf(before.get(), theirs.get());
                    ASSERT_TRUE(sameBytes(ours.get(), theirs.get()))
                        << "alpha " << drawing.surfaceAlpha << "/" << drawing.value
                        << " source red mask " << sourceMasks[0] << " target red mask " << layout.masks.r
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
}

// Every pair of source and target channel values at a few fades, through the vector loops
// (rows of 256 pixels) and onto both layouts the game draws to: the canvas and the screen.
TEST(RgbPictureBlitter, FadesEveryChannelPairAsSdlDoes)
{
    const uint32_t rgb[3] { 0x0000FF, 0x00FF00, 0xFF0000 };
    for (int value : { 1, 2, 100, 128, 200, 250, 254 }) {
        for (const Masks& masks : { CanvasMasks, Masks { 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0 } }) {
            SurfacePtr source = makeRgbSurface(256, 256, rgb);
            SurfacePtr ours = makeSurface(256, 256, masks);
            SurfacePtr theirs = makeSurface(256, 256, masks);
            for (int y = 0; y < 256; ++y) {
                for (int x = 0; x < 256; ++x) {
                    uint8_t* s = static_cast<uint8_t*>(source->pixels) + y * source->pitch + 3 * x;
                    s[0] = static_cast<uint8_t>(x);
                    s[1] = static_cast<uint8_t>(255 - y);
                    s[2] = static_cast<uint8_t>(x ^ y);
                    setPixel(ours.get(), x, y, uint32_t(y) | (uint32_t(x) << 8) | (uint32_t(x + y) << 16) | (uint32_t(x * 3) << 24));
                }
            }
            std::memcpy(theirs->pixels, ours->pixels, theirs->pitch * theirs->h);
            SDL_SetAlpha(source.get(), SDL_SRCALPHA, static_cast<Uint8>(value));
            ASSERT_TRUE(RgbPictureBlitter::handles(source.get(), ours.get()));
            EXPECT_EQ(AlphaBlitter::blit(source.get(), nullptr, ours.get(), nullptr), 0);
            SDL_UpperBlit(source.get(), nullptr, theirs.get(), nullptr);
            ASSERT_TRUE(sameBytes(ours.get(), theirs.get())) << "alpha " << value << " red mask " << masks.r;
        }
    }
}

// Keyed pictures and surfaces of other depths are left to SDL.
TEST(RgbPictureBlitter, LeavesKeyedPicturesAndOtherDepthsToSdl)
{
    const uint32_t rgb[3] { 0x0000FF, 0x00FF00, 0xFF0000 };
    SurfacePtr target = makeSurface(8, 8);
    SurfacePtr plain = makeRgbSurface(8, 8, rgb);
    EXPECT_TRUE(RgbPictureBlitter::handles(plain.get(), target.get()));

    SurfacePtr keyed = makeRgbSurface(8, 8, rgb);
    SDL_SetColorKey(keyed.get(), SDL_SRCCOLORKEY, 0);
    EXPECT_FALSE(RgbPictureBlitter::handles(keyed.get(), target.get()));

    SurfacePtr deep = makeSurface(8, 8);
    SDL_SetAlpha(deep.get(), 0, 0);
    EXPECT_FALSE(RgbPictureBlitter::handles(deep.get(), target.get()));
    SurfacePtr shallow(SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 16, 0xF800, 0x07E0, 0x001F, 0));
    EXPECT_FALSE(RgbPictureBlitter::handles(plain.get(), shallow.get()));
    EXPECT_FALSE(RgbPictureBlitter::handles(plain.get(), plain.get()));
    EXPECT_FALSE(RgbPictureBlitter::handles(nullptr, target.get()));
}
