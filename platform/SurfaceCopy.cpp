/*
 * Copies, clears and darkens whole SDL surfaces, and finds the rectangle of a picture that is not
 * fully transparent. The channel masks of both surfaces decide the path: 32-bit pairs that suit a
 * direct loop are handled row by row, four pixels at a time with SSE2, and other pairs go to the
 * blitter, the painter or a lookup table. Nothing is remembered between calls, but the copying and
 * clearing functions leave the target's clip rectangle reset to the whole surface. Direct loops
 * hold PixelAccess objects for as long as they touch pixels.
 */
#include "platform/SurfaceCopy.h"

#include "platform/AlphaBlitter.h"
#include "platform/Painter.h"
#include "platform/PixelAccess.h"
#include "platform/Surface.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quillory {

namespace {

    // The bit position of a one-byte channel mask, or -1.
    int shiftOf(uint32_t mask)
    {
        // Only a full byte on a byte boundary matches: 0x00FF0000 gives 16, while a missing
        // channel (mask 0) or a 5-bit mask gives -1.
        for (int shift = 0; shift < 32; shift += 8) {
            if (mask == (0xFFu << shift))
                return shift;
        }
        return -1;
    }

    struct ColourShifts {
        int red { -1 };
        int green { -1 };
        int blue { -1 };
        bool valid() const { return red >= 0 && green >= 0 && blue >= 0; }
    };

    ColourShifts shiftsOf(const SDL_PixelFormat* format)
    {
        // The default shifts of -1 fail valid(), which sends callers to their slower path for
        // other depths.
        if (format->BitsPerPixel != 32)
            return {};
        return { shiftOf(format->Rmask), shiftOf(format->Gmask), shiftOf(format->Bmask) };
    }

    // All four bytes of each pixel darkened at once: two bytes per 16-bit lane, where
    // d * alpha + 255 never carries into the next lane, and each byte loses
    // (d * alpha + 255) >> 8, which is what the filled box takes off.
    inline uint32_t darkenPixel(uint32_t p, uint32_t alpha)
    {
        // With alpha 128 a byte of 200 loses (25600 + 255) >> 8 = 100 and becomes 100. Alpha 0
        // takes off 255 >> 8 = 0, and alpha 255 takes off the whole byte. For alpha up to 255 the
        // cut is at most the byte itself, so the final subtraction cannot borrow from a
        // neighbouring byte.
        const uint32_t redBlue = p & 0x00FF00FFu;
        const uint32_t greenAlpha = (p >> 8) & 0x00FF00FFu;
        const uint32_t redBlueCut = ((redBlue * alpha + 0x00FF00FFu) >> 8) & 0x00FF00FFu;
        const uint32_t greenAlphaCut = ((greenAlpha * alpha + 0x00FF00FFu) >> 8) & 0x00FF00FFu;
        return p - (redBlueCut | (greenAlphaCut << 8));
    }

    uint32_t swappedRedBlue(uint32_t p)
    {
        // Bytes 1 and 3 stay where they are while bytes 0 and 2 change places: 0x11223344 becomes
        // 0x11443322.
        return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
    }

    // One row, four pixels at a time where SSE2 is there (every x86-64 processor has it).
    void darkenRow(const uint32_t* source, uint32_t* target, int width, uint32_t alpha, bool swap, uint32_t opaque)
    {
        int x = 0;
#ifdef __SSE2__
        const __m128i zero = _mm_setzero_si128();
        const __m128i factor = _mm_set1_epi16(static_cast<int16_t>(alpha));
        const __m128i round = _mm_set1_epi16(255);
        const __m128i fill = _mm_set1_epi32(static_cast<int32_t>(opaque));
        const __m128i lowBytes = _mm_set1_epi32(0xFF);
        const __m128i keep = _mm_set1_epi32(static_cast<int32_t>(0xFF00FF00u));
        for (; x + 4 <= width; x += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
            // The largest sum is 255 * 255 + 255 = 65280, which still fits an unsigned 16-bit
            // lane. The shift must be the logical one, since sums above 32767 would count as
            // negative in an arithmetic shift.
            const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), factor), round), 8);
            const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), factor), round), 8);
            __m128i result = _mm_sub_epi8(p, _mm_packus_epi16(low, high));
            if (swap) {
                result = _mm_or_si128(_mm_and_si128(result, keep),
                    _mm_or_si128(_mm_slli_epi32(_mm_and_si128(result, lowBytes), 16),
                        _mm_and_si128(_mm_srli_epi32(result, 16), lowBytes)));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), _mm_or_si128(result, fill));
        }
#endif
        // Finishes the pixels that do not fill a group of four, or the whole row without SSE2. For
        // a width of 10 the vector loop stops at x = 8 and this one makes pixels 8 and 9.
        for (; x < width; ++x) {
            const uint32_t p = darkenPixel(source[x], alpha);
            // The alpha byte was darkened along with the colours, so the target's alpha mask is
            // set last to make the pixel fully opaque. With a mask of 0 this changes nothing.
            target[x] = (swap ? swappedRedBlue(p) : p) | opaque;
        }
    }

    // The screen, which has no alpha channel, copied into a canvas of the game's own
    // order with red and blue swapped, four pixels at a time: SDL's converting blit gives
    // the same bytes (the colours, and the source's per-surface alpha as the target's
    // alpha, or 0 in a target without alpha) one channel at a time. False for any other
    // pair of surfaces.
    bool copyOpaqueReordered(SDL_Surface* from, SDL_Surface* to)
    {
        if (from == to || from->w != to->w || from->h != to->h || from->format->Amask != 0
            || (from->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY)) != 0)
            return false;
        const ColourShifts in = shiftsOf(from->format);
        const ColourShifts out = shiftsOf(to->format);
        // The sum of 16 means that red and blue sit at shifts 0 and 16, the two bytes the swap
        // exchanges. A pair at 8 and 24 would pass the other tests but come out wrong.
        if (!in.valid() || !out.valid() || in.green != out.green || in.red != out.blue || in.blue != out.red
            || in.red + in.blue != 16)
            return false;
        if (to->format->Amask && shiftOf(to->format->Amask) < 0)
            return false;
        // The source's fourth byte holds no defined channel, so masking with the target's colours
        // drops it before the alpha is put in. An alpha of 255 with a shift of 24 adds 0xFF000000.
        const uint32_t colours = to->format->Rmask | to->format->Gmask | to->format->Bmask;
        const uint32_t alpha = to->format->Amask ? uint32_t(from->format->alpha) << to->format->Ashift : 0u;
        PixelAccess fromAccess(from);
        PixelAccess toAccess(to);
        // True here keeps the caller from going on to the blitter; the target's pixels stay as
        // they were.
        if (!fromAccess.ready() || !toAccess.ready())
            return true;
        for (int y = 0; y < from->h; ++y) {
            const auto* sourceRow = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels) + y * from->pitch);
            auto* targetRow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to->pixels) + y * to->pitch);
            int x = 0;
#ifdef __SSE2__
            const __m128i lowBytes = _mm_set1_epi32(0xFF);
            const __m128i keep = _mm_set1_epi32(static_cast<int32_t>(colours & 0xFF00FF00u));
            const __m128i alphaBits = _mm_set1_epi32(static_cast<int32_t>(alpha));
            for (; x + 4 <= from->w; x += 4) {
                const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sourceRow + x));
                const __m128i swapped = _mm_or_si128(_mm_and_si128(p, keep),
                    _mm_or_si128(_mm_slli_epi32(_mm_and_si128(p, lowBytes), 16), _mm_and_si128(_mm_srli_epi32(p, 16), lowBytes)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(targetRow + x), _mm_or_si128(swapped, alphaBits));
            }
#endif
            for (; x < from->w; ++x)
                targetRow[x] = (swappedRedBlue(sourceRow[x]) & colours) | alpha;
        }
        return true;
    }

    // The caller has already checked that both surfaces are 32-bit and equal in size, and holds
    // access to their pixels. Rows are stepped by each surface's own pitch in bytes, because a row
    // may be padded beyond its width.
    void darkenRows(SDL_Surface* from, SDL_Surface* to, uint32_t alpha, bool swapRedBlue, uint32_t opaque)
    {
        const int width = from->w;
        const int height = from->h;
        const auto* sourcePixels = static_cast<const uint8_t*>(from->pixels);
        auto* targetPixels = static_cast<uint8_t*>(to->pixels);
        for (int y = 0; y < height; ++y) {
            const auto* sourceRow = reinterpret_cast<const uint32_t*>(sourcePixels + y * from->pitch);
            auto* targetRow = reinterpret_cast<uint32_t*>(targetPixels + y * to->pitch);
            darkenRow(sourceRow, targetRow, width, alpha, swapRedBlue, opaque);
        }
    }

    // The first and the last pixel of a row whose alpha is not 0, or -1; most of an element
    // image is clear, so the rows are passed over four pixels at a time.
    int firstCovered(const uint32_t* row, int width, uint32_t alphaMask)
    {
        int x = 0;
#ifdef __SSE2__
        const __m128i mask = _mm_set1_epi32(static_cast<int32_t>(alphaMask));
        const __m128i zero = _mm_setzero_si128();
        for (; x + 4 <= width; x += 4) {
            // A compare mask of 0xFFFF means that all four alphas are 0. Otherwise x stays at the
            // start of the group, and the plain loop below finds the exact pixel in it.
            const __m128i alpha = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), mask);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) != 0xFFFF)
                break;
        }
#endif
        for (; x < width; ++x) {
            if (row[x] & alphaMask)
                return x;
        }
        return -1;
    }

    int lastCovered(const uint32_t* row, int width, uint32_t alphaMask)
    {
        // Here x is one past the last pixel not yet looked at. A width of 10 tests pixels 6 to 9,
        // then 2 to 5, and leaves 1 and 0 to the plain loop, which therefore steps back before its
        // first read.
        int x = width;
#ifdef __SSE2__
        const __m128i mask = _mm_set1_epi32(static_cast<int32_t>(alphaMask));
        const __m128i zero = _mm_setzero_si128();
        for (; x - 4 >= 0; x -= 4) {
            const __m128i alpha = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x - 4)), mask);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) != 0xFFFF)
                break;
        }
#endif
        for (--x; x >= 0; --x) {
            if (row[x] & alphaMask)
                return x;
        }
        return -1;
    }

}

void copyWholeSurface(const Surface& source, Surface& target)
{
    if (!source.surface() || !target.surface())
        return;
    // A clip rectangle left by earlier drawing would otherwise cut off part of the blit.
    SDL_SetClipRect(target.surface(), nullptr);
    if (copyOpaqueReordered(source.surface(), target.surface()))
        return;
    AlphaBlitter::blit(source.surface(), nullptr, target.surface(), nullptr);
}

void copySurfaceArea(const Surface& source, const Rect& area, Surface& target)
{
    if (!source.surface() || !target.surface() || area.isEmpty())
        return;
    SDL_SetClipRect(target.surface(), nullptr);
    // The area's own corner is also the destination, so the pixels land at the same position in
    // the target.
    AlphaBlitter::blit(source.surface(), area, target.surface(), area.x, area.y);
}

void clearWholeSurface(Surface& surface)
{
    if (!surface.surface())
        return;
    // SDL_FillRect respects the clip rectangle, so it has to be lifted for the whole surface to be
    // cleared. The value 0 clears alpha as well as colour.
    SDL_SetClipRect(surface.surface(), nullptr);
    SDL_FillRect(surface.surface(), nullptr, 0);
}

void copyDarkened(const Surface& source, Surface& target, int alpha)
{
    SDL_Surface* from = source.surface();
    SDL_Surface* to = target.surface();
    if (!from || !to)
        return;
    // The darkening arithmetic relies on this range: a larger alpha could take more off a byte
    // than it holds.
    alpha = std::clamp(alpha, 0, 255);
    const ColourShifts in = shiftsOf(from->format);
    const ColourShifts out = shiftsOf(to->format);
    // Surfaces that cannot be read and written pixel for pixel get the same effect in two steps, a
    // plain copy and then a black box of the given alpha over it.
    if (!in.valid() || !out.valid() || from->w != to->w || from->h != to->h || from == to) {
        copyWholeSurface(source, target);
        Painter painter(target);
        painter.setClip(target.bounds());
        painter.setColour(0, 0, 0);
        painter.setAlpha(alpha);
        painter.fillRect(target.bounds());
        return;
    }
    const uint32_t opaque = to->format->Amask;
    PixelAccess fromAccess(from);
    PixelAccess toAccess(to);
    if (!fromAccess.ready() || !toAccess.ready())
        return;
    const bool sameOrder = in.red == out.red && in.green == out.green && in.blue == out.blue;
    const bool swappedRedBlue = in.green == out.green && in.red == out.blue && in.blue == out.red
        && in.red + in.blue == 16;
    if (sameOrder || swappedRedBlue) {
        darkenRows(from, to, uint32_t(alpha), swappedRedBlue, opaque);
        return;
    }
    // Any other channel order goes through a table of what each value becomes.
    std::array<uint32_t, 256> darker {};
    // Uses the same formula as darkenPixel, so the channel order does not affect the shade. With
    // alpha 64 a value of 100 loses (6400 + 255) >> 8 = 25 and becomes 75.
    for (uint32_t d = 0; d < 256; ++d)
        darker[d] = d - ((d * uint32_t(alpha) + 255) >> 8);
    for (int y = 0; y < from->h; ++y) {
        const auto* sourceRow = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels) + y * from->pitch);
        auto* targetRow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to->pixels) + y * to->pitch);
        for (int x = 0; x < from->w; ++x) {
            const uint32_t p = sourceRow[x];
            targetRow[x] = (darker[(p >> in.red) & 0xFF] << out.red) | (darker[(p >> in.green) & 0xFF] << out.green)
                | (darker[(p >> in.blue) & 0xFF] << out.blue) | opaque;
        }
    }
}

Rect coveredBounds(const Surface& surface)
{
    SDL_Surface* s = surface.surface();
    if (!s || s->format->BitsPerPixel != 32)
        return {};
    const int alphaShift = shiftOf(s->format->Amask);
    // A picture without a whole-byte alpha channel gives the same empty rectangle as one that is
    // fully transparent.
    if (alphaShift < 0)
        return {};
    PixelAccess access(s);
    if (!access.ready())
        return {};
    const uint32_t alphaMask = s->format->Amask;
    // The edges start inside out, so the first covered row sets all of them, and right stays -1 if
    // no row is covered.
    int left = s->w;
    int right = -1;
    int top = s->h;
    int bottom = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        const int first = firstCovered(row, s->w, alphaMask);
        if (first < 0)
            continue;
        // Reached only when the row has a covered pixel, so the result is not -1.
        const int last = lastCovered(row, s->w, alphaMask);
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        // Rows are visited downwards, so the latest covered one is the lowest and needs no
        // comparison.
        bottom = y;
    }
    if (right < 0)
        return {};
    // Both ends are inclusive, hence the added 1: columns 3 to 7 in row 2 alone give { 3, 2, 5, 1
    // }.
    return { left, top, right - left + 1, bottom - top + 1 };
}

}
