/*
 * Checks the alpha blitter in two ways: against a plain channel-by-channel model of its blend
 * rules, and against SDL itself where both must agree. The model is first held to worked examples
 * and then serves as the reference for random pixels in different channel layouts. The later tests
 * cover clipping, coordinates beyond 16 bits and the copies that are handed on to SDL.
 */
#include "platform/AlphaBlitter.h"

#include "PixelSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace quillory;
using namespace quillory::test;

namespace {

// The blend rules written out literally, channel by channel, as the oracle for the
// blitter's fixed-point and vector arithmetic.
Rgba blendByRules(const Rgba& s, const Rgba& d, int surfaceAlpha)
{
    if (surfaceAlpha == 0)
        return d;
    int a = s.a;
    // A surface alpha of 255 must skip the scaling, since the shift divides by 256 and not by 255:
    // 255 * 255 >> 8 is 254, and an opaque pixel would no longer count as opaque.
    if (surfaceAlpha != 255)
        a = (s.a * surfaceAlpha) >> 8;
    // This is asked after the scaling, so a faint pixel can vanish too: 1 * 128 >> 8 is 0.
    // Returning here also keeps the target's alpha, which the maximum below would otherwise raise.
    if (a == 0)
        return d;
    Rgba out;
    // Opaque pixels are copied because the blend cannot reach the source colour: from 100 towards
    // 200 with alpha 255 it gives 100 + (25500 >> 8) = 199.
    if (surfaceAlpha == 255 && a == 255) {
        out = s;
    } else {
        // The shift rounds down for negative differences as well, so falling channels move a
        // little further than rising ones. With alpha 127, 0 to 255 gives 126, but 255 to 0 gives
        // 255 - 127 = 128.
        out.r = d.r + (((s.r - d.r) * a) >> 8);
        out.g = d.g + (((s.g - d.g) * a) >> 8);
        out.b = d.b + (((s.b - d.b) * a) >> 8);
    }
    out.a = std::max(s.a, d.a);
    return out;
}

// Makes a source with SDL_SRCALPHA set and surfaceAlpha in its format. Both matter: without the
// flag the blitter leaves the copy to SDL.
SurfacePtr makeSource(int w, int h, const Masks& masks, int surfaceAlpha)
{
    SurfacePtr s = makeSurface(w, h, masks);
    SDL_SetAlpha(s.get(), SDL_SRCALPHA, static_cast<Uint8>(surfaceAlpha));
    s->format->alpha = static_cast<Uint8>(surfaceAlpha);
    return s;
}

// One pixel blended over another at a given surface alpha, with the result written out by hand so
// that it depends on neither the model nor the blitter.
struct BlendCase {
    int surfaceAlpha;
    Rgba source;
    Rgba target;
    Rgba expected;
};

// Worked examples of each rule; every case is laid out in runs of 1, 4, 7 and 16 pixels so
// that single pixels, both widths of vector group and the scalar tail are all checked.
const BlendCase blendCases[] = {
    // Rule 1: S = 255.
    { 255, { 9, 8, 7, 0 }, { 100, 110, 120, 30 }, { 100, 110, 120, 30 } },
    { 255, { 200, 10, 0, 255 }, { 100, 110, 120, 30 }, { 200, 10, 0, 255 } },
    { 255, { 200, 100, 0, 128 }, { 100, 200, 255, 30 }, { 150, 150, 127, 128 } },
    { 255, { 0, 255, 0, 1 }, { 255, 0, 255, 0 }, { 254, 0, 254, 1 } },
    { 255, { 255, 0, 255, 254 }, { 0, 255, 0, 10 }, { 253, 1, 253, 254 } },
    // Rule 2: S = 0 draws nothing.
    { 0, { 255, 255, 255, 255 }, { 1, 2, 3, 4 }, { 1, 2, 3, 4 } },
    // Rule 3: the effective alpha is A * S >> 8.
    { 128, { 255, 0, 255, 255 }, { 0, 255, 0, 0 }, { 126, 128, 126, 255 } },
    { 128, { 200, 200, 200, 100 }, { 40, 40, 40, 200 }, { 71, 71, 71, 200 } },
    { 254, { 255, 255, 255, 255 }, { 0, 0, 0, 0 }, { 252, 252, 252, 255 } },
    // An effective alpha of 0 leaves the pixel, its alpha included, unchanged.
    { 1, { 255, 255, 255, 255 }, { 5, 6, 7, 8 }, { 5, 6, 7, 8 } },
    { 128, { 255, 255, 255, 1 }, { 5, 6, 7, 0 }, { 5, 6, 7, 0 } },
    // Rule 4: the target keeps the larger alpha, the source's taken unscaled.
    { 128, { 0, 0, 0, 200 }, { 0, 0, 0, 0 }, { 0, 0, 0, 200 } },
    { 255, { 0, 0, 0, 77 }, { 0, 0, 0, 90 }, { 0, 0, 0, 90 } },
};

}

TEST(AlphaBlitter, WorkedExamplesOfEachRuleInBothLayouts)
{
    for (const Masks& masks : { CanvasMasks, ScreenMasks }) {
        for (const BlendCase& c : blendCases) {
            // The model is checked against the hand-made results first, because the random test
            // below has nothing else to compare with.
            EXPECT_EQ(blendByRules(c.source, c.target, c.surfaceAlpha), c.expected);
            for (int width : { 1, 4, 7, 16 }) {
                // The source keeps one layout while the target takes both, so the channels have to
                // be put in the target's order on the way.
                SurfacePtr source = makeSource(width, 1, CanvasMasks, c.surfaceAlpha);
                SurfacePtr target = makeSurface(width, 1, masks);
                fill(source.get(), c.source);
                fill(target.get(), c.target);
                ASSERT_EQ(AlphaBlitter::blit(source.get(), nullptr, target.get(), nullptr), 0);
                for (int x = 0; x < width; ++x)
                    EXPECT_EQ(rgbaAt(target.get(), x, 0), c.expected)
                        << "S " << c.surfaceAlpha << " source " << c.source << " width " << width
                        << " pixel " << x << " target red mask " << masks.r;
            }
        }
    }
}

TEST(AlphaBlitter, MatchesTheRulesOnMixedPixelsForEveryLayoutPair)
{
    // Rows mix A = 0, 255 and everything between inside single vector groups; the target
    // has an odd width and a row pitch that is not a multiple of the group.
    const Masks layouts[] = { CanvasMasks, ScreenMasks,
        { 0xFF000000u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu } };
    // The fixed seed gives the same pixels on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    // A quarter of the pixels is forced to 0 and a quarter to 255. Plain random bytes would hit
    // one of the two only once in 128 pixels, too seldom to test the special cases next to
    // ordinary ones.
    auto randomAlpha = [&] {
        int pick = byte(random) % 4;
        return pick == 0 ? 0 : pick == 1 ? 255 : byte(random);
    };
    for (const Masks& from : layouts) {
        for (const Masks& to : layouts) {
            // At 3 the scaled alpha is at most 2, and it is 0 for every source alpha up to 85 (85
            // * 3 = 255), so many pixels have to stay unchanged.
            for (int surfaceAlpha : { 255, 254, 200, 128, 3 }) {
                const int w = 13;
                const int h = 3;
                SurfacePtr source = makeSource(w, h, from, surfaceAlpha);
                SurfacePtr target = makeSurface(w, h, to);
                // The blit overwrites the target, so its old pixels are kept here for the model,
                // row by row in the order of y * w + x.
                std::vector<Rgba> before;
                std::vector<Rgba> sources;
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        // Values in braces are evaluated from left to right, so the random bytes
                        // go to the channels in a fixed order.
                        Rgba s { byte(random), byte(random), byte(random), randomAlpha() };
                        Rgba d { byte(random), byte(random), byte(random), byte(random) };
                        setPixel(source.get(), x, y, pack(source.get(), s));
                        setPixel(target.get(), x, y, pack(target.get(), d));
                        sources.push_back(s);
                        before.push_back(d);
                    }
                }
                ASSERT_EQ(AlphaBlitter::blit(source.get(), nullptr, target.get(), nullptr), 0);
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        size_t i = size_t(y * w + x);
                        ASSERT_EQ(rgbaAt(target.get(), x, y),
                            blendByRules(sources[i], before[i], surfaceAlpha))
                            << "S " << surfaceAlpha << " at " << x << "," << y << " source "
                            << sources[i] << " target " << before[i];
                    }
                }
            }
        }
    }
}

TEST(AlphaBlitter, TargetWithoutAlphaChannelGetsTheColourBlend)
{
    SurfacePtr source = makeSource(5, 1, CanvasMasks, 255);
    SurfacePtr target(SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 1, 32, 0x00FF0000u, 0x0000FF00u,
        0x000000FFu, 0));
    fill(source.get(), { 200, 100, 0, 128 });
    fill(target.get(), { 100, 200, 255, 0 });
    ASSERT_EQ(AlphaBlitter::blit(source.get(), nullptr, target.get(), nullptr), 0);
    for (int x = 0; x < 5; ++x) {
        uint32_t p = pixelAt(target.get(), x, 0);
        // The top byte belongs to no channel in this layout and is masked out. The rest is 150,
        // 150, 127: for blue, 255 + (-32640 >> 8) is 255 - 128.
        EXPECT_EQ(p & 0x00FFFFFFu, 0x0096967Fu) << x;
    }
}

TEST(AlphaBlitter, ClipsExactlyAsSdlDoes)
{
    // An opaque source onto an opaque target comes out the same from both blitters, so
    // every pixel and the reported rectangle can be compared with SDL's.
    struct Case {
        SDL_Rect source;
        bool wholeSource;
        Sint16 x, y;
        SDL_Rect clip;
    } cases[] = {
        { { 0, 0, 0, 0 }, true, 2, 3, { 0, 0, 16, 12 } },
        { { 0, 0, 0, 0 }, true, -3, -2, { 0, 0, 16, 12 } },
        { { 0, 0, 0, 0 }, true, 12, 9, { 0, 0, 16, 12 } },
        { { -2, -3, 6, 6 }, false, 4, 4, { 0, 0, 16, 12 } },
        { { 5, 4, 10, 10 }, false, 0, 0, { 0, 0, 16, 12 } },
        { { 1, 1, 5, 4 }, false, 1, 1, { 3, 2, 4, 3 } },
        { { 0, 0, 0, 0 }, true, 0, 0, { 5, 5, 0, 0 } },
        { { 0, 0, 7, 0 }, false, 0, 0, { 0, 0, 16, 12 } },
        { { 0, 0, 0, 0 }, true, 20, 0, { 0, 0, 16, 12 } },
        { { 0, 0, 0, 0 }, true, -9, 0, { 0, 0, 16, 12 } },
    };
    std::mt19937 random(3);
    for (const Case& c : cases) {
        SurfacePtr source = makeSource(8, 6, CanvasMasks, 255);
        SurfacePtr ours = makeSurface(16, 12);
        SurfacePtr theirs = makeSurface(16, 12);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                setPixel(source.get(), x, y, random() | 0xFF000000u);
        fill(ours.get(), { 1, 2, 3, 255 });
        fill(theirs.get(), { 1, 2, 3, 255 });
        SDL_Rect clip = c.clip;
        SDL_SetClipRect(ours.get(), &clip);
        SDL_SetClipRect(theirs.get(), &clip);
        // Each blitter gets its own copies, since a blit writes the clipped result back into the
        // target rectangle. For the source -2, -3, 6, 6 at 4, 4 that is 6, 7 with a size of 4 by
        // 3.
        SDL_Rect ourSource = c.source;
        SDL_Rect theirSource = c.source;
        SDL_Rect ourTarget { c.x, c.y, 0, 0 };
        SDL_Rect theirTarget { c.x, c.y, 0, 0 };
        // Without this the test could pass by comparing SDL with itself.
        ASSERT_TRUE(AlphaBlitter::blendsOwnWay(source.get(), ours.get()));
        EXPECT_EQ(AlphaBlitter::blit(source.get(), c.wholeSource ? nullptr : &ourSource,
                      ours.get(), &ourTarget),
            0);
        SDL_UpperBlit(source.get(), c.wholeSource ? nullptr : &theirSource, theirs.get(),
            &theirTarget);
        EXPECT_EQ(ourTarget.w, theirTarget.w) << c.x << "," << c.y;
        EXPECT_EQ(ourTarget.h, theirTarget.h) << c.x << "," << c.y;
        // When nothing is drawn only the empty size has to agree; the position then has no meaning
        // and is not compared.
        if (theirTarget.w > 0 && theirTarget.h > 0) {
            EXPECT_EQ(ourTarget.x, theirTarget.x);
            EXPECT_EQ(ourTarget.y, theirTarget.y);
        }
        // The whole target is compared, so a pixel written outside the clip rectangle shows up
        // too.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(pixelAt(ours.get(), x, y), pixelAt(theirs.get(), x, y))
                    << "case at " << c.x << "," << c.y << " pixel " << x << "," << y;
    }
}

TEST(AlphaBlitter, WideRectanglePositionsNeverWrapAround)
{
    // 65546 would become 10 in SDL's 16-bit fields.
    SurfacePtr source = makeSource(4, 4, CanvasMasks, 255);
    SurfacePtr target = makeSurface(16, 16);
    fill(source.get(), { 255, 255, 255, 255 });
    fill(target.get(), { 0, 0, 0, 0 });
    // Both values are 10 once cut to 16 bits, one from above and one from below, so a wrapped
    // position would draw in plain sight.
    for (int x : { 65546, -65526 }) {
        EXPECT_EQ(AlphaBlitter::blit(source.get(), Rect(0, 0, 4, 4), target.get(), x, 2), 0);
        // Here the source rectangle carries the large values. Starting at -65526 with a width of
        // 70000 it does reach the source, but moves the drawing 65526 to the right, far outside
        // the target.
        EXPECT_EQ(AlphaBlitter::blit(source.get(), Rect(x, 0, 70000, 4), target.get(), 0, 2), 0);
    }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(pixelAt(target.get(), x, y), 0u) << x << "," << y;

    // A source rectangle that starts left of the source moves the target right, as in SDL.
    EXPECT_EQ(AlphaBlitter::blit(source.get(), Rect(-2, 1, 4, 9), target.get(), 12, 14), 0);
    EXPECT_EQ(rgbaAt(target.get(), 14, 14), (Rgba { 255, 255, 255, 255 }));
    EXPECT_EQ(rgbaAt(target.get(), 15, 15), (Rgba { 255, 255, 255, 255 }));
    EXPECT_EQ(rgbaAt(target.get(), 13, 14), (Rgba {}));
}

TEST(AlphaBlitter, OtherCopiesAreLeftToSdl)
{
    SurfacePtr target = makeSurface(4, 1);

    // Without per-surface alpha SDL copies the pixels, alpha included.
    SurfacePtr plain = makeSurface(4, 1);
    SDL_SetAlpha(plain.get(), 0, 0);
    // With an alpha of 0 a blend would leave the target as it was, so finding the source colour
    // there proves a copy.
    fill(plain.get(), { 10, 20, 30, 0 });
    fill(target.get(), { 1, 1, 1, 255 });
    EXPECT_FALSE(AlphaBlitter::blendsOwnWay(plain.get(), target.get()));
    EXPECT_EQ(AlphaBlitter::blit(plain.get(), nullptr, target.get(), nullptr), 0);
    EXPECT_EQ(rgbaAt(target.get(), 0, 0), (Rgba { 10, 20, 30, 0 }));

    // A 24-bit picture has no alpha channel: copied.
    SurfacePtr rgb(SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 1, 24, 0xFF, 0xFF00, 0xFF0000, 0));
    // Red is the lowest byte in this layout, so 0x336699 reads back as red 0x99, green 0x66 and
    // blue 0x33. The target's alpha becomes 255, as the source has none to give.
    SDL_FillRect(rgb.get(), nullptr, 0x336699);
    SDL_SetAlpha(rgb.get(), SDL_SRCALPHA, 255);
    EXPECT_FALSE(AlphaBlitter::blendsOwnWay(rgb.get(), target.get()));
    EXPECT_EQ(AlphaBlitter::blit(rgb.get(), nullptr, target.get(), nullptr), 0);
    EXPECT_EQ(rgbaAt(target.get(), 3, 0), (Rgba { 0x99, 0x66, 0x33, 255 }));

    EXPECT_FALSE(AlphaBlitter::blendsOwnWay(target.get(), target.get()));
    // A missing surface on either side is reported as -1 and not passed over in silence.
    EXPECT_EQ(AlphaBlitter::blit(nullptr, nullptr, target.get(), nullptr), -1);
    EXPECT_EQ(AlphaBlitter::blit(target.get(), nullptr, nullptr, nullptr), -1);
}
