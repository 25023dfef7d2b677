#include "platform/Painter.h"
#include "platform/Surface.h"
#include "platform/SurfaceCopy.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace quillory;

namespace {

constexpr int Width = 259;

// A 259 by 3 picture: column x holds red x in row 0, green x in row 1, blue x in row 2 (x
// modulo 256); the odd width leaves a tail after the groups of four pixels.
void fillRamp(Surface& surface)
{
    for (int x = 0; x < Width; ++x) {
        for (int row = 0; row < 3; ++row) {
            SDL_Rect pixel { Sint16(x), Sint16(row), 1, 1 };
            const Uint8 v = Uint8(x & 0xFF);
            SDL_FillRect(surface.surface(), &pixel,
                SDL_MapRGBA(surface.surface()->format, row == 0 ? v : 7, row == 1 ? v : 99, row == 2 ? v : 201, 255));
        }
    }
}

// The one-pass darkened copy gives exactly what a copy and a filled black box give, also
// onto surfaces whose channels sit in other orders.
TEST(SurfaceCopy, DarkenedCopyMatchesCopyThenFilledBox)
{
    Surface source(Surface::createCanvas(Width, 3));
    fillRamp(source);
    struct Masks {
        uint32_t red, green, blue, alpha;
    };
    // The game's own order, the screen's usual one, and an order no fast path knows.
    const Masks layouts[] = { { 0xFFu, 0xFF00u, 0xFF0000u, 0xFF000000u }, { 0xFF0000u, 0xFF00u, 0xFFu, 0 },
        { 0xFF000000u, 0xFF0000u, 0xFF00u, 0 } };
    for (const Masks& m : layouts) {
        for (int alpha : { 0, 1, 63, 127, 128, 191, 254, 255 }) {
            SCOPED_TRACE(testing::Message() << "red mask " << m.red << ", alpha " << alpha);
            Surface fast(SDL_CreateRGBSurface(SDL_SWSURFACE, Width, 3, 32, m.red, m.green, m.blue, m.alpha));
            Surface slow(SDL_CreateRGBSurface(SDL_SWSURFACE, Width, 3, 32, m.red, m.green, m.blue, m.alpha));
            copyDarkened(source, fast, alpha);
            copyWholeSurface(source, slow);
            Painter painter(slow);
            painter.setClip(slow.bounds());
            painter.setAlpha(alpha);
            painter.fillRect(slow.bounds());
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < Width; ++x)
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

// Single covered pixels and pairs in every place the row scan treats apart: the first and
// last columns, the edges of the groups of four, the tail of an odd width, one row only.
TEST(SurfaceCopy, CoveredBoundsFindTheOuterPixelsWhereverTheyLie)
{
    struct Case {
        std::vector<std::pair<int, int>> covered;
        Rect bounds;
    };
    constexpr int W = 259;
    constexpr int H = 7;
    const Case cases[] = {
        { { { 0, 0 } }, { 0, 0, 1, 1 } },
        { { { W - 1, H - 1 } }, { W - 1, H - 1, 1, 1 } },
        { { { 3, 2 }, { 4, 2 } }, { 3, 2, 2, 1 } },
        { { { 255, 1 }, { 256, 5 } }, { 255, 1, 2, 5 } },
        { { { 257, 3 }, { 2, 3 } }, { 2, 3, 256, 1 } },
        { { { 128, 0 }, { 7, 6 }, { 200, 4 } }, { 7, 0, 194, 7 } },
        { { { 0, 3 }, { W - 1, 3 } }, { 0, 3, W, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.bounds.x << "," << c.bounds.y << " " << c.bounds.w << "x"
                                        << c.bounds.h);
        Surface surface(Surface::createCanvas(W, H));
        clearWholeSurface(surface);
        // Colour without alpha around every pixel does not count.
        SDL_FillRect(surface.surface(), nullptr, SDL_MapRGBA(surface.surface()->format, 255, 255, 255, 0));
        for (auto [x, y] : c.covered) {
            SDL_Rect pixel { Sint16(x), Sint16(y), 1, 1 };
            SDL_FillRect(surface.surface(), &pixel, SDL_MapRGBA(surface.surface()->format, 0, 0, 0, 1));
        }
        EXPECT_EQ(coveredBounds(surface), c.bounds);
    }
}

// The screen has no alpha channel; copied into a canvas of another order it must come out
// as SDL's own converting blit leaves it, the target's alpha (or spare byte) included.
TEST(SurfaceCopy, WholeCopyOfTheScreenMatchesSdlsBlit)
{
    struct Target {
        const char* what;
        uint32_t red, green, blue, alpha;
    };
    const Target targets[] = { { "game", 0xFFu, 0xFF00u, 0xFF0000u, 0xFF000000u }, { "no alpha", 0xFFu, 0xFF00u, 0xFF0000u, 0 } };
    for (const Target& t : targets) {
        for (int surfaceAlpha : { 255, 128 }) {
            SCOPED_TRACE(testing::Message() << t.what << ", per-surface alpha " << surfaceAlpha);
            Surface screen(SDL_CreateRGBSurface(SDL_SWSURFACE, Width, 5, 32, 0xFF0000u, 0xFF00u, 0xFFu, 0));
            for (int y = 0; y < 5; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen.surface()->pixels) + y * screen.surface()->pitch);
                // The spare byte holds rubbish too, which must not show through.
                for (int x = 0; x < Width; ++x)
                    row[x] = uint32_t(x * 2654435761u + uint32_t(y) * 40503u);
            }
            SDL_SetAlpha(screen.surface(), 0, Uint8(surfaceAlpha));
            Surface ours(SDL_CreateRGBSurface(SDL_SWSURFACE, Width, 5, 32, t.red, t.green, t.blue, t.alpha));
            Surface theirs(SDL_CreateRGBSurface(SDL_SWSURFACE, Width, 5, 32, t.red, t.green, t.blue, t.alpha));
            copyWholeSurface(screen, ours);
            SDL_UpperBlit(screen.surface(), nullptr, theirs.surface(), nullptr);
            for (int y = 0; y < 5; ++y) {
                const auto* a = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(ours.surface()->pixels) + y * ours.surface()->pitch);
                const auto* b = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(theirs.surface()->pixels) + y * theirs.surface()->pitch);
                for (int x = 0; x < Width; ++x)
                    ASSERT_EQ(a[x], b[x]) << x << ", " << y;
            }
        }
    }
}

}
