// The painter's own blended box against SDL_gfx's boxRGBA, which it stands in for: every
// pixel of every channel order the game meets must come out the same, the tails of rows
// that are not a multiple of four pixels, the clip and the edges included.

#include "platform/BoxFill.h"
#include "platform/Painter.h"
#include "platform/Surface.h"

#include <SDL/SDL.h>
#include <SDL/SDL_gfxPrimitives.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace quillory;

namespace {

struct Masks {
    const char* name;
    uint32_t red, green, blue, alpha;
};

// The game's own order, the usual screen without alpha, the same with alpha, and alpha in
// the lowest byte.
const Masks Layouts[] = {
    { "game", 0xFFu, 0xFF00u, 0xFF0000u, 0xFF000000u },
    { "screen", 0xFF0000u, 0xFF00u, 0xFFu, 0 },
    { "argb", 0xFF0000u, 0xFF00u, 0xFFu, 0xFF000000u },
    { "rgba", 0xFF000000u, 0xFF0000u, 0xFF00u, 0xFFu },
};

constexpr int Width = 259;
constexpr int Height = 256;

// Every byte value in every byte of the pixel: byte 0 runs along x, byte 3 along y, the
// others mix both; the width of 259 leaves a tail of three pixels after the groups of four.
SDL_Surface* patterned(const Masks& m)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, Width, Height, 32, m.red, m.green, m.blue, m.alpha);
    for (int y = 0; y < Height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < Width; ++x)
            row[x] = uint32_t(x & 0xFF) | uint32_t((x * 7 + y) & 0xFF) << 8 | uint32_t((255 - x + 3 * y) & 0xFF) << 16
                | uint32_t(y) << 24;
    }
    return s;
}

// The first differing pixel as text, or empty when both surfaces hold the same bytes.
std::string firstDifference(SDL_Surface* a, SDL_Surface* b)
{
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(a->pixels) + y * a->pitch);
        const auto* rowB = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) {
            if (rowA[x] != rowB[x]) {
                char text[96];
                std::snprintf(text, sizeof text, "pixel %d,%d: %08x, boxRGBA %08x", x, y, rowA[x], rowB[x]);
                return text;
            }
        }
    }
    return {};
}

struct Colour {
    uint8_t red, green, blue;
};

TEST(BoxFill, WholeSurfaceMatchesBoxRgbaForEveryByteValue)
{
    const Colour colours[] = { { 0, 0, 0 }, { 255, 255, 255 }, { 10, 200, 77 } };
    for (const Masks& m : Layouts) {
        for (const Colour& c : colours) {
            for (int alpha : { 0, 1, 2, 16, 63, 127, 128, 191, 192, 254 }) {
                SCOPED_TRACE(testing::Message() << m.name << ", colour " << int(c.red) << "," << int(c.green) << ","
                                                << int(c.blue) << ", alpha " << alpha);
                Surface ours(patterned(m));
                Surface theirs(patterned(m));
                ASSERT_TRUE(fillBlendedBox(ours.surface(), 0, 0, Width - 1, Height - 1, c.red, c.green, c.blue, Uint8(alpha)));
                boxRGBA(theirs.surface(), 0, 0, Width - 1, Height - 1, c.red, c.green, c.blue, Uint8(alpha));
                ASSERT_EQ(firstDifference(ours.surface(), theirs.surface()), "");
            }
        }
    }
}

// Through the painter: boxes cut by the clip or by the surface's edges, boxes one pixel
// thin (which SDL_gfx draws as lines and the painter leaves to it), and full alpha.
TEST(BoxFill, PainterBoxesMatchBoxRgbaUnderClipsAndEdges)
{
    struct Case {
        const char* what;
        Rect clip;
        Rect box;
        int alpha;
    };
    const Case cases[] = {
        { "inside", { 0, 0, Width, Height }, { 5, 7, 101, 33 }, 128 },
        { "past every edge", { 0, 0, Width, Height }, { -20, -30, Width + 60, Height + 70 }, 191 },
        { "cut by the clip", { 13, 17, 50, 9 }, { 0, 0, Width, Height }, 127 },
        { "clip of three columns", { 100, 0, 3, Height }, { 0, 0, Width, Height }, 64 },
        { "one column", { 0, 0, Width, Height }, { 40, 3, 1, 50 }, 128 },
        { "one row", { 0, 0, Width, Height }, { 3, 40, 50, 1 }, 128 },
        { "one pixel", { 0, 0, Width, Height }, { 9, 9, 1, 1 }, 200 },
        { "clip leaving one row", { 0, 50, Width, 1 }, { 0, 0, Width, Height }, 100 },
        { "outside", { 0, 0, Width, Height }, { Width + 5, 0, 10, 10 }, 128 },
        { "opaque", { 0, 0, Width, Height }, { 30, 30, 40, 40 }, 255 },
    };
    for (const Masks& m : Layouts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << m.name << ", " << c.what);
            Surface ours(patterned(m));
            Surface theirs(patterned(m));
            Painter painter(ours);
            painter.setClip(c.clip);
            painter.setColour(40, 90, 250);
            painter.setAlpha(c.alpha);
            painter.fillRect(c.box);
            SDL_Rect clip { Sint16(c.clip.x), Sint16(c.clip.y), Uint16(c.clip.w), Uint16(c.clip.h) };
            SDL_SetClipRect(theirs.surface(), &clip);
            boxRGBA(theirs.surface(), Sint16(c.box.x), Sint16(c.box.y), Sint16(c.box.x + c.box.w - 1),
                Sint16(c.box.y + c.box.h - 1), 40, 90, 250, Uint8(c.alpha));
            ASSERT_EQ(firstDifference(ours.surface(), theirs.surface()), "");
        }
    }
}

TEST(BoxFill, SurfacesItDoesNotKnowAreLeftToTheCaller)
{
    Surface sixteen(SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 16, 0xF800, 0x07E0, 0x001F, 0));
    EXPECT_FALSE(fillBlendedBox(sixteen.surface(), 0, 0, 7, 7, 0, 0, 0, 128));
    Surface game(Surface::createCanvas(8, 8));
    EXPECT_FALSE(fillBlendedBox(game.surface(), 0, 0, 7, 7, 0, 0, 0, 255));
    EXPECT_FALSE(fillBlendedBox(nullptr, 0, 0, 7, 7, 0, 0, 0, 128));
}

}
