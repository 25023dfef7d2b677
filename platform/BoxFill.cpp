#include "platform/BoxFill.h"

#include "platform/PixelAccess.h"

#include <SDL/SDL.h>
#include <SDL/SDL_gfxPrimitives.h>

#include <algorithm>
#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quillory {

namespace {

    // The bit position of a one-byte channel mask, or -1.
    int byteShift(uint32_t mask)
    {
        for (int shift = 0; shift < 32; shift += 8) {
            if (mask == (0xFFu << shift))
                return shift;
        }
        return -1;
    }

    // The alpha SDL_gfx ors into a pixel under a box of each alpha, read once from SDL_gfx
    // itself (a box over a fully transparent black pixel), so that it is its own to the bit.
    const std::array<uint8_t, 256>& adjustedAlphas()
    {
        static const std::array<uint8_t, 256> table = [] {
            std::array<uint8_t, 256> alphas {};
            SDL_Surface* probe = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0x000000FFu, 0x0000FF00u,
                0x00FF0000u, 0xFF000000u);
            if (!probe)
                return alphas;
            for (int a = 0; a < 255; ++a) {
                *static_cast<uint32_t*>(probe->pixels) = 0;
                boxRGBA(probe, 0, 0, 0, 0, 0, 0, 0, static_cast<Uint8>(a));
                alphas[size_t(a)] = static_cast<uint8_t>(*static_cast<uint32_t*>(probe->pixels) >> 24);
            }
            SDL_FreeSurface(probe);
            return alphas;
        }();
        return table;
    }

    struct BoxBlend {
        uint32_t colourTimesAlpha[4] {}; // c * alpha per byte of a pixel (0 for the spare byte)
        uint32_t colourMask { 0 };       // the colour channels' bits, which are blended
        uint32_t keptAlpha { 0 };        // the alpha mask: the bits the pixel keeps (0 without one)
        uint32_t addedAlpha { 0 };       // the adjusted alpha at its place
        uint32_t otherWeight { 0 };      // 256 - alpha
    };

    inline uint32_t blendPixel(uint32_t p, const BoxBlend& blend)
    {
        uint32_t out = 0;
        for (int byte = 0; byte < 4; ++byte) {
            const uint32_t d = (p >> (8 * byte)) & 0xFFu;
            out |= (((d * blend.otherWeight + blend.colourTimesAlpha[byte]) >> 8) & 0xFFu) << (8 * byte);
        }
        return (out & blend.colourMask) | (p & blend.keptAlpha) | blend.addedAlpha;
    }

    // One row. d + (((c - d) * a) >> 8) is (d * (256 - a) + c * a) >> 8, whose sum stays
    // below 65536, so each channel fits one unsigned 16-bit lane.
    void blendRow(uint32_t* row, int width, const BoxBlend& blend)
    {
        int x = 0;
#ifdef __SSE2__
        const __m128i zero = _mm_setzero_si128();
        const __m128i weight = _mm_set1_epi16(static_cast<int16_t>(blend.otherWeight));
        const __m128i colour = _mm_setr_epi16(static_cast<int16_t>(blend.colourTimesAlpha[0]),
            static_cast<int16_t>(blend.colourTimesAlpha[1]), static_cast<int16_t>(blend.colourTimesAlpha[2]),
            static_cast<int16_t>(blend.colourTimesAlpha[3]), static_cast<int16_t>(blend.colourTimesAlpha[0]),
            static_cast<int16_t>(blend.colourTimesAlpha[1]), static_cast<int16_t>(blend.colourTimesAlpha[2]),
            static_cast<int16_t>(blend.colourTimesAlpha[3]));
        const __m128i colours = _mm_set1_epi32(static_cast<int32_t>(blend.colourMask));
        const __m128i kept = _mm_set1_epi32(static_cast<int32_t>(blend.keptAlpha));
        const __m128i added = _mm_set1_epi32(static_cast<int32_t>(blend.addedAlpha));
        for (; x + 4 <= width; x += 4) {
            auto* at = reinterpret_cast<__m128i*>(row + x);
            const __m128i p = _mm_loadu_si128(at);
            const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), weight), colour), 8);
            const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), weight), colour), 8);
            const __m128i mixed = _mm_packus_epi16(low, high);
            const __m128i result = _mm_or_si128(_mm_or_si128(_mm_and_si128(mixed, colours), _mm_and_si128(p, kept)), added);
            _mm_storeu_si128(at, result);
        }
#endif
        for (; x < width; ++x)
            row[x] = blendPixel(row[x], blend);
    }

}

bool fillBlendedBox(SDL_Surface* surface, int32_t left, int32_t top, int32_t right, int32_t bottom,
    uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
{
    if (!surface || alpha == 255 || surface->format->BytesPerPixel != 4)
        return false;
    const SDL_PixelFormat* format = surface->format;
    const int redShift = byteShift(format->Rmask);
    const int greenShift = byteShift(format->Gmask);
    const int blueShift = byteShift(format->Bmask);
    const int alphaShift = format->Amask ? byteShift(format->Amask) : -1;
    if (redShift < 0 || greenShift < 0 || blueShift < 0 || (format->Amask && alphaShift < 0))
        return false;
    if (redShift == greenShift || redShift == blueShift || greenShift == blueShift || redShift == alphaShift
        || greenShift == alphaShift || blueShift == alphaShift)
        return false;

    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const SDL_Rect& clip = surface->clip_rect;
    left = std::max<int32_t>(left, clip.x);
    top = std::max<int32_t>(top, clip.y);
    right = std::min<int32_t>(right, int32_t(clip.x) + clip.w - 1);
    bottom = std::min<int32_t>(bottom, int32_t(clip.y) + clip.h - 1);
    if (left > right || top > bottom)
        return true;
    // SDL_gfx draws a box one pixel wide or high as a line, with its own rounding.
    if (left == right || top == bottom)
        return false;

    BoxBlend blend;
    blend.otherWeight = 256u - alpha;
    blend.colourMask = format->Rmask | format->Gmask | format->Bmask;
    blend.colourTimesAlpha[redShift / 8] = uint32_t(red) * alpha;
    blend.colourTimesAlpha[greenShift / 8] = uint32_t(green) * alpha;
    blend.colourTimesAlpha[blueShift / 8] = uint32_t(blue) * alpha;
    if (alphaShift >= 0) {
        blend.keptAlpha = format->Amask;
        blend.addedAlpha = uint32_t(adjustedAlphas()[alpha]) << alphaShift;
    }

    PixelAccess access(surface);
    if (!access.ready())
        return true;
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    const int width = right - left + 1;
    for (int32_t y = top; y <= bottom; ++y)
        blendRow(reinterpret_cast<uint32_t*>(pixels + y * surface->pitch) + left, width, blend);
    return true;
}

}
