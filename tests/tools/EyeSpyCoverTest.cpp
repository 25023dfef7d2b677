// Paints the baker's eye spy covers of every scene kind over a table of boxes and seeds and
// checks what the covering of objects relies on: a cover hides all of its box but its rounded
// corners and nothing outside it, and the numbers it takes from the scene's source do not
// depend on its box, so one cover's look never moves the covers after it.

#include "Canvas.h"
#include "EyeSpyCovers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace {

using quillory::Canvas;
using quillory::Colour;

// The size of a scene's picture: the room's light is laid out on it.
constexpr int PictureWidth = 800;
constexpr int PictureHeight = 470;
const Colour Light { 1.0, 0.85, 0.56, 1 };
const char* const Kinds[] = { "harbour", "cabin", "lighthouse" };

struct CoverBox {
    int x, y, w, h;
};

// Long and thin both ways, squarish, tiny, large, and hard against the picture's corners.
const CoverBox Boxes[] = { { 120, 60, 14, 62 }, { 300, 200, 74, 15 }, { 500, 120, 41, 34 }, { 40, 300, 11, 20 },
    { 600, 330, 66, 84 }, { 0, 0, 30, 52 }, { PictureWidth - 58, PictureHeight - 22, 58, 22 } };

uint8_t alphaAt(const Canvas& canvas, int x, int y)
{
    const uint8_t* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    return reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x] >> 24;
}

TEST(EyeSpyCover, HidesAllOfItsBoxButTheCornersAndNothingOutside)
{
    for (const char* kind : Kinds) {
        for (const CoverBox& box : Boxes) {
            // No kind rounds its corners by more than this.
            const double corner = std::min(box.w, box.h) * 0.3 + 1;
            for (uint32_t seed = 1; seed <= 24; ++seed) {
                // Half the seeds paint for a scene where books are to be found.
                const bool booksToFind = seed > 12;
                SCOPED_TRACE(std::string(kind) + " box " + std::to_string(box.x) + "," + std::to_string(box.y) + " "
                    + std::to_string(box.w) + "x" + std::to_string(box.h) + " seed " + std::to_string(seed));
                Canvas canvas(PictureWidth, PictureHeight);
                std::mt19937 rng(seed);
                quillory::eyespy::paintCover(canvas.cr(), kind, box.x, box.y, box.w, box.h, Light, booksToFind, rng);
                cairo_surface_flush(canvas.surface());
                int open = 0;
                int spilt = 0;
                for (int y = 0; y < PictureHeight; ++y) {
                    for (int x = 0; x < PictureWidth; ++x) {
                        const uint8_t alpha = alphaAt(canvas, x, y);
                        const bool inside = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
                        if (!inside) {
                            spilt += alpha > 0 ? 1 : 0;
                            continue;
                        }
                        const double fromSide = std::min(x + 0.5 - box.x, box.x + box.w - x - 0.5);
                        const double fromTop = std::min(y + 0.5 - box.y, box.y + box.h - y - 0.5);
                        if ((fromSide >= corner || fromTop >= corner) && alpha < 255)
                            ++open;
                    }
                }
                EXPECT_EQ(open, 0) << "pixels of the box left see-through";
                EXPECT_EQ(spilt, 0) << "pixels drawn outside the box";
            }
        }
    }
}

TEST(EyeSpyCover, TakesTheSameNumbersFromTheSceneWhateverItsBox)
{
    for (const char* kind : Kinds) {
        SCOPED_TRACE(kind);
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            std::mt19937 first(seed);
            {
                Canvas canvas(PictureWidth, PictureHeight);
                quillory::eyespy::paintCover(canvas.cr(), kind, Boxes[0].x, Boxes[0].y, Boxes[0].w, Boxes[0].h, Light,
                    false, first);
            }
            for (const CoverBox& box : Boxes) {
                for (bool booksToFind : { false, true }) {
                    std::mt19937 rng(seed);
                    Canvas canvas(PictureWidth, PictureHeight);
                    quillory::eyespy::paintCover(canvas.cr(), kind, box.x, box.y, box.w, box.h, Light, booksToFind,
                        rng);
                    EXPECT_TRUE(rng == first) << "seed " << seed << " box " << box.w << "x" << box.h
                                              << (booksToFind ? " with books to find" : "");
                }
            }
        }
    }
}

}
