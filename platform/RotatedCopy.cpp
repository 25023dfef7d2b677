#include "platform/RotatedCopy.h"

#include "platform/PixelAccess.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUILLORY_X86_VECTORS 1
#endif

namespace quillory {

namespace {

// SDL_gfx allocates two rows more than it shows and hides them again; the result must
// look the same to whoever holds it, so these rows are kept.
constexpr int GuardRows = 2;
// Below this many degrees SDL_gfx only scales.
constexpr double SmallestAngle = 0.001;
// The fixed-point walk stays far inside 32 bits for pictures up to this size; larger ones
// (none of the game's turned pictures) are left to the library.
constexpr int LargestSide = 2048;

// The size of the rotated box and the fixed-point steps through the source, worked out
// with the same double arithmetic as SDL_gfx so that every rounding agrees.
struct Rotation {
    int width { 0 };
    int height { 0 };
    int sine { 0 };
    int cosine { 0 };
};

Rotation rotationOf(int sourceWidth, int sourceHeight, double angle)
{
    const double radians = angle * (M_PI / 180.0);
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    // Half the source, in whole pixels, as SDL_gfx takes it.
    const double x = sourceWidth / 2;
    const double y = sourceHeight / 2;
    const double cx = cosine * x;
    const double cy = cosine * y;
    const double sx = sine * x;
    const double sy = sine * y;
    const int halfWidth = std::max(static_cast<int>(std::ceil(std::max(
                                       std::max(std::max(std::fabs(cx + sy), std::fabs(cx - sy)), std::fabs(-cx + sy)),
                                       std::fabs(-cx - sy)))),
        1);
    const int halfHeight = std::max(static_cast<int>(std::ceil(std::max(
                                        std::max(std::max(std::fabs(sx + cy), std::fabs(sx - cy)), std::fabs(-sx + cy)),
                                        std::fabs(-sx - cy)))),
        1);
    Rotation r;
    r.width = 2 * halfWidth;
    r.height = 2 * halfHeight;
    r.sine = static_cast<int>(sine * 65536.0);
    r.cosine = static_cast<int>(cosine * 65536.0);
    return r;
}

// Where one row of the result starts in the source, in 16.16 fixed point.
struct RowStart {
    int sdx;
    int sdy;
};

// The walk through the source that every row shares.
struct Walk {
    const uint8_t* pixels;
    int pitch;
    int lastX; // source width - 1: a pixel needs its right neighbour
    int lastY; // source height - 1: and the one below
    int sine;
    int cosine;
    int width;
};

// One result pixel from the four source pixels around (sdx, sdy), channel by channel.
inline uint32_t interpolateScalar(const uint8_t* p00, int pitch, int ex, int ey)
{
    const uint8_t* p10 = p00 + pitch;
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
        const int c00 = p00[c];
        const int c01 = p00[4 + c];
        const int c10 = p10[c];
        const int c11 = p10[4 + c];
        const int t1 = ((((c01 - c00) * ex) >> 16) + c00) & 0xff;
        const int t2 = ((((c11 - c10) * ex) >> 16) + c10) & 0xff;
        const int value = (((t2 - t1) * ey) >> 16) + t1;
        out |= static_cast<uint32_t>(value & 0xff) << (8 * c);
    }
    return out;
}

void rowScalar(const Walk& walk, RowStart start, uint32_t* out)
{
    int sdx = start.sdx;
    int sdy = start.sdy;
    for (int x = 0; x < walk.width; ++x, sdx += walk.cosine, sdy += walk.sine) {
        const int px = sdx >> 16;
        const int py = sdy >> 16;
        if (px > -1 && py > -1 && px < walk.lastX && py < walk.lastY) {
            const uint8_t* p00 = walk.pixels + static_cast<ptrdiff_t>(py) * walk.pitch + px * 4;
            uint32_t value = interpolateScalar(p00, walk.pitch, sdx & 0xffff, sdy & 0xffff);
            std::memcpy(out + x, &value, 4);
        }
    }
}

#if defined(QUILLORY_X86_VECTORS)

// The same arithmetic with the four channels of a pixel in the four lanes of a register.
__attribute__((target("sse4.1"))) void rowSse41(const Walk& walk, RowStart start, uint32_t* out)
{
    int sdx = start.sdx;
    int sdy = start.sdy;
    for (int x = 0; x < walk.width; ++x, sdx += walk.cosine, sdy += walk.sine) {
        const int px = sdx >> 16;
        const int py = sdy >> 16;
        if (!(px > -1 && py > -1 && px < walk.lastX && py < walk.lastY))
            continue;
        const uint8_t* p00 = walk.pixels + static_cast<ptrdiff_t>(py) * walk.pitch + px * 4;
        const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p00));
        const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p00 + walk.pitch));
        const __m128i c00 = _mm_cvtepu8_epi32(top);
        const __m128i c01 = _mm_cvtepu8_epi32(_mm_srli_si128(top, 4));
        const __m128i c10 = _mm_cvtepu8_epi32(bottom);
        const __m128i c11 = _mm_cvtepu8_epi32(_mm_srli_si128(bottom, 4));
        const __m128i ex = _mm_set1_epi32(sdx & 0xffff);
        const __m128i ey = _mm_set1_epi32(sdy & 0xffff);
        // Every intermediate stays within 0..255, so SDL_gfx's masks change nothing here.
        const __m128i t1 = _mm_add_epi32(_mm_srai_epi32(_mm_mullo_epi32(_mm_sub_epi32(c01, c00), ex), 16), c00);
        const __m128i t2 = _mm_add_epi32(_mm_srai_epi32(_mm_mullo_epi32(_mm_sub_epi32(c11, c10), ex), 16), c10);
        const __m128i value = _mm_add_epi32(_mm_srai_epi32(_mm_mullo_epi32(_mm_sub_epi32(t2, t1), ey), 16), t1);
        const __m128i bytes = _mm_packus_epi16(_mm_packus_epi32(value, value), _mm_setzero_si128());
        const int packed = _mm_cvtsi128_si32(bytes);
        std::memcpy(out + x, &packed, 4);
    }
}

#endif

using RowFunction = void (*)(const Walk&, RowStart, uint32_t*);

RowFunction pickRow()
{
#if defined(QUILLORY_X86_VECTORS)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("sse4.1"))
        return rowSse41;
#endif
    return rowScalar;
}

}

bool RotatedCopy::handles(const SDL_Surface* source, double angle)
{
    return source && source->format->BitsPerPixel == 32 && source->format->BytesPerPixel == 4
        && (source->flags & SDL_SRCCOLORKEY) == 0 && std::fabs(angle) > SmallestAngle && source->w > 0
        && source->h > 0 && source->w <= LargestSide && source->h <= LargestSide;
}

SDL_Surface* RotatedCopy::make(SDL_Surface* source, double angle, Loop loop)
{
    if (!handles(source, angle))
        return nullptr;
    const Rotation r = rotationOf(source->w, source->h, angle);
    const SDL_PixelFormat* format = source->format;
    SDL_Surface* result = SDL_CreateRGBSurface(SDL_SWSURFACE, r.width, r.height + GuardRows, 32, format->Rmask,
        format->Gmask, format->Bmask, format->Amask);
    if (!result)
        return nullptr;
    {
        PixelAccess in(source);
        PixelAccess out(result);
        if (in.ready() && out.ready()) {
            static const RowFunction fastest = pickRow();
            const RowFunction row = loop == Loop::Plain ? rowScalar : fastest;
            const int cx = r.width / 2;
            const int cy = r.height / 2;
            Walk walk { static_cast<const uint8_t*>(source->pixels), source->pitch, source->w - 1, source->h - 1,
                r.sine, r.cosine, r.width };
            // Half a pixel's difference in 16.16 fixed point; written as products, since
            // the differences are negative and shifting them left is not defined in C++.
            const int xd = (source->w - r.width) * 32768;
            const int yd = (source->h - r.height) * 32768;
            const int ax = cx * 65536 - r.cosine * cx;
            const int ay = cy * 65536 - r.sine * cx;
            auto* rowOut = static_cast<uint8_t*>(result->pixels);
            for (int y = 0; y < r.height; ++y, rowOut += result->pitch) {
                const int dy = cy - y;
                row(walk, { ax + r.sine * dy + xd, ay - r.cosine * dy + yd }, reinterpret_cast<uint32_t*>(rowOut));
            }
        }
    }
    // The settings SDL_gfx leaves on its rotated pictures.
    SDL_SetAlpha(result, SDL_SRCALPHA, 255);
    SDL_SetColorKey(result, SDL_SRCCOLORKEY | SDL_RLEACCEL, source->format->colorkey);
    result->h -= GuardRows;
    return result;
}

}
