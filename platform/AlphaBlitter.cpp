#include "platform/AlphaBlitter.h"

#include "platform/PixelAccess.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillory {

namespace {

// The byte (0 to 3) that a channel mask covers, or -1 when it is not one whole byte.
int byteIndexOf(uint32_t mask)
{
    for (int i = 0; i < 4; ++i) {
        if (mask == (0xFFu << (8 * i)))
            return i;
    }
    return -1;
}

// Where red, green, blue and alpha sit in a 32-bit pixel, as byte indexes. A format
// without an alpha channel counts its one unused byte as the alpha byte.
struct ByteLayout {
    int channel[4] { 0, 1, 2, 3 };
};

bool layoutOf(const SDL_PixelFormat* format, ByteLayout& layout)
{
    if (format->BitsPerPixel != 32)
        return false;
    int r = byteIndexOf(format->Rmask);
    int g = byteIndexOf(format->Gmask);
    int b = byteIndexOf(format->Bmask);
    if (r < 0 || g < 0 || b < 0 || r == g || r == b || g == b)
        return false;
    int a = 6 - r - g - b;
    if (format->Amask != 0 && byteIndexOf(format->Amask) != a)
        return false;
    layout.channel[0] = r;
    layout.channel[1] = g;
    layout.channel[2] = b;
    layout.channel[3] = a;
    return true;
}

// Everything one blended copy needs to know, worked out once per copy.
struct BlendSetup {
    // Shifts that move each source channel into the target's byte for it.
    int sourceShift[4] { 0, 8, 16, 24 };
    int targetShift[4] { 0, 8, 16, 24 };
    uint32_t targetAlphaMask { 0xFF000000u };
    int targetAlphaShift { 24 };
    uint32_t surfaceAlpha { 255 };
};

// The source pixel rearranged into the target's channel order; its alpha lands in the
// target's alpha byte.
inline uint32_t toTargetOrder(uint32_t pixel, const BlendSetup& setup)
{
    return (((pixel >> setup.sourceShift[0]) & 0xFFu) << setup.targetShift[0])
        | (((pixel >> setup.sourceShift[1]) & 0xFFu) << setup.targetShift[1])
        | (((pixel >> setup.sourceShift[2]) & 0xFFu) << setup.targetShift[2])
        | (((pixel >> setup.sourceShift[3]) & 0xFFu) << setup.targetShift[3]);
}

// Blends `width` by `height` pixels. With FullSurfaceAlpha the weight of a pixel is its own
// alpha (255 counts as 256, an exact copy); otherwise it is alpha times the surface alpha,
// shifted right by 8. d + ((s - d) * w >> 8) is computed as (s * w + d * (256 - w)) >> 8,
// which is the same value and never leaves 16 bits per channel, so two channels share one
// 32-bit multiply (and eight share one SSE2 multiply).
template <bool SameOrder, bool FullSurfaceAlpha>
void blendArea(const uint8_t* sourceRow, int sourcePitch, uint8_t* targetRow, int targetPitch,
    int width, int height, const BlendSetup& setup)
{
    const uint32_t alphaMask = setup.targetAlphaMask;
    const int alphaShift = setup.targetAlphaShift;
    const uint32_t surfaceAlpha = setup.surfaceAlpha;

#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i byteMask = _mm_set1_epi32(0xFF);
    const __m128i alphaVec = _mm_set1_epi32(static_cast<int>(alphaMask));
    const __m128i alphaCount = _mm_cvtsi32_si128(alphaShift);
    const __m128i opaque = _mm_set1_epi32(255);
    const __m128i fullWeight = _mm_set1_epi32(256);
    const __m128i fullWeight16 = _mm_set1_epi16(256);
    const __m128i surfaceVec = _mm_set1_epi32(static_cast<int>(surfaceAlpha));
    __m128i sourceCount[4];
    __m128i targetCount[4];
    for (int c = 0; c < 4; ++c) {
        sourceCount[c] = _mm_cvtsi32_si128(setup.sourceShift[c]);
        targetCount[c] = _mm_cvtsi32_si128(setup.targetShift[c]);
    }
#endif

    for (int row = 0; row < height; ++row) {
        const uint32_t* source = reinterpret_cast<const uint32_t*>(sourceRow);
        uint32_t* target = reinterpret_cast<uint32_t*>(targetRow);
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= width; x += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
            if (!SameOrder) {
                __m128i ordered = zero;
                for (int c = 0; c < 4; ++c) {
                    __m128i channel = _mm_and_si128(_mm_srl_epi32(s, sourceCount[c]), byteMask);
                    ordered = _mm_or_si128(ordered, _mm_sll_epi32(channel, targetCount[c]));
                }
                s = ordered;
            }
            __m128i alpha = _mm_and_si128(_mm_srl_epi32(s, alphaCount), byteMask);
            __m128i weight;
            if (FullSurfaceAlpha)
                weight = _mm_sub_epi32(alpha, _mm_cmpeq_epi32(alpha, opaque));
            else
                weight = _mm_srli_epi32(_mm_mullo_epi16(alpha, surfaceVec), 8);
            __m128i written = _mm_cmpgt_epi32(weight, zero);
            if (_mm_movemask_epi8(written) == 0)
                continue;
            __m128i* out = reinterpret_cast<__m128i*>(target + x);
            if (FullSurfaceAlpha
                && _mm_movemask_epi8(_mm_cmpeq_epi32(weight, fullWeight)) == 0xFFFF) {
                _mm_storeu_si128(out, s);
                continue;
            }
            __m128i d = _mm_loadu_si128(out);
            __m128i pairs = _mm_or_si128(weight, _mm_slli_epi32(weight, 16));
            __m128i weightLow = _mm_unpacklo_epi32(pairs, pairs);
            __m128i weightHigh = _mm_unpackhi_epi32(pairs, pairs);
            __m128i low = _mm_add_epi16(
                _mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), weightLow),
                _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(fullWeight16, weightLow)));
            __m128i high = _mm_add_epi16(
                _mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), weightHigh),
                _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(fullWeight16, weightHigh)));
            __m128i colour = _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8));
            // Written pixels keep the larger alpha; pixels with weight 0 came out unchanged
            // from the blend and keep their own alpha.
            __m128i sourceAlpha = _mm_and_si128(_mm_and_si128(s, alphaVec), written);
            __m128i targetAlpha = _mm_and_si128(d, alphaVec);
            __m128i result = _mm_or_si128(_mm_andnot_si128(alphaVec, colour),
                _mm_max_epu8(sourceAlpha, targetAlpha));
            _mm_storeu_si128(out, result);
        }
#endif
        for (; x < width; ++x) {
            uint32_t s = SameOrder ? source[x] : toTargetOrder(source[x], setup);
            uint32_t alpha = (s >> alphaShift) & 0xFFu;
            uint32_t weight = FullSurfaceAlpha ? alpha + (alpha == 255 ? 1u : 0u)
                                               : (alpha * surfaceAlpha) >> 8;
            if (weight == 0)
                continue;
            if (FullSurfaceAlpha && weight == 256) {
                target[x] = s;
                continue;
            }
            uint32_t d = target[x];
            uint32_t rest = 256 - weight;
            uint32_t evenBytes = (((s & 0x00FF00FFu) * weight + (d & 0x00FF00FFu) * rest) >> 8)
                & 0x00FF00FFu;
            uint32_t oddBytes
                = (((s >> 8) & 0x00FF00FFu) * weight + ((d >> 8) & 0x00FF00FFu) * rest)
                & 0xFF00FF00u;
            uint32_t keptAlpha = std::max(s & alphaMask, d & alphaMask);
            target[x] = ((evenBytes | oddBytes) & ~alphaMask) | keptAlpha;
        }
        sourceRow += sourcePitch;
        targetRow += targetPitch;
    }
}

int blendCopy(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, const SDL_Rect& to)
{
    uint32_t surfaceAlpha = source->format->alpha;
    if (surfaceAlpha == 0)
        return 0;

    ByteLayout sourceLayout;
    ByteLayout targetLayout;
    layoutOf(source->format, sourceLayout);
    layoutOf(target->format, targetLayout);
    BlendSetup setup;
    bool sameOrder = true;
    for (int c = 0; c < 4; ++c) {
        setup.sourceShift[c] = sourceLayout.channel[c] * 8;
        setup.targetShift[c] = targetLayout.channel[c] * 8;
        sameOrder = sameOrder && sourceLayout.channel[c] == targetLayout.channel[c];
    }
    setup.targetAlphaShift = setup.targetShift[3];
    setup.targetAlphaMask = 0xFFu << setup.targetAlphaShift;
    setup.surfaceAlpha = surfaceAlpha;

    PixelAccess sourceAccess(source);
    PixelAccess targetAccess(target);
    if (!sourceAccess.ready() || !targetAccess.ready())
        return -1;

    const uint8_t* sourceRow = static_cast<const uint8_t*>(source->pixels) + from.y * source->pitch
        + from.x * 4;
    uint8_t* targetRow = static_cast<uint8_t*>(target->pixels) + to.y * target->pitch + to.x * 4;
    bool full = surfaceAlpha == 255;
    if (sameOrder && full)
        blendArea<true, true>(sourceRow, source->pitch, targetRow, target->pitch, from.w, from.h, setup);
    else if (sameOrder)
        blendArea<true, false>(sourceRow, source->pitch, targetRow, target->pitch, from.w, from.h, setup);
    else if (full)
        blendArea<false, true>(sourceRow, source->pitch, targetRow, target->pitch, from.w, from.h, setup);
    else
        blendArea<false, false>(sourceRow, source->pitch, targetRow, target->pitch, from.w, from.h, setup);
    return 0;
}

}

bool AlphaBlitter::blendsOwnWay(const SDL_Surface* source, const SDL_Surface* target)
{
    if (!source || !target || source == target)
        return false;
    if ((source->flags & SDL_SRCALPHA) == 0 || source->format->Amask == 0)
        return false;
    ByteLayout layout;
    return layoutOf(source->format, layout) && layoutOf(target->format, layout);
}

int AlphaBlitter::blit(SDL_Surface* source, const SDL_Rect* sourceRect, SDL_Surface* target,
    SDL_Rect* targetRect)
{
    if (!source || !target)
        return -1;
    if (!blendsOwnWay(source, target))
        return SDL_UpperBlit(source, const_cast<SDL_Rect*>(sourceRect), target, targetRect);
    if (source->locked || target->locked)
        return -1;

    // Clipping follows SDL_UpperBlit step by step, so that both kinds of copy put the same
    // pixels in the same places.
    SDL_Rect wholeTarget { 0, 0, 0, 0 };
    if (!targetRect)
        targetRect = &wholeTarget;
    int sourceX = 0;
    int sourceY = 0;
    int width = source->w;
    int height = source->h;
    int targetX = targetRect->x;
    int targetY = targetRect->y;
    if (sourceRect) {
        sourceX = sourceRect->x;
        width = sourceRect->w;
        if (sourceX < 0) {
            width += sourceX;
            targetX -= sourceX;
            sourceX = 0;
        }
        width = std::min(width, source->w - sourceX);
        sourceY = sourceRect->y;
        height = sourceRect->h;
        if (sourceY < 0) {
            height += sourceY;
            targetY -= sourceY;
            sourceY = 0;
        }
        height = std::min(height, source->h - sourceY);
    }
    const SDL_Rect& clip = target->clip_rect;
    int dx = clip.x - targetX;
    if (dx > 0) {
        width -= dx;
        targetX += dx;
        sourceX += dx;
    }
    dx = targetX + width - clip.x - clip.w;
    if (dx > 0)
        width -= dx;
    int dy = clip.y - targetY;
    if (dy > 0) {
        height -= dy;
        targetY += dy;
        sourceY += dy;
    }
    dy = targetY + height - clip.y - clip.h;
    if (dy > 0)
        height -= dy;

    targetRect->x = static_cast<Sint16>(targetX);
    targetRect->y = static_cast<Sint16>(targetY);
    if (width <= 0 || height <= 0) {
        targetRect->w = 0;
        targetRect->h = 0;
        return 0;
    }
    targetRect->w = static_cast<Uint16>(width);
    targetRect->h = static_cast<Uint16>(height);
    SDL_Rect from { static_cast<Sint16>(sourceX), static_cast<Sint16>(sourceY),
        static_cast<Uint16>(width), static_cast<Uint16>(height) };
    return blendCopy(source, from, target, *targetRect);
}

int AlphaBlitter::blit(SDL_Surface* source, const Rect& sourceRect, SDL_Surface* target, int x, int y)
{
    if (!source || !target)
        return -1;
    if (sourceRect.isEmpty())
        return 0;
    // The same clipping as above in 64-bit arithmetic; what is left lies inside both
    // surfaces and so fits SDL's rectangle fields.
    int64_t sourceX = sourceRect.x;
    int64_t sourceY = sourceRect.y;
    int64_t width = sourceRect.w;
    int64_t height = sourceRect.h;
    int64_t targetX = x;
    int64_t targetY = y;
    if (sourceX < 0) {
        width += sourceX;
        targetX -= sourceX;
        sourceX = 0;
    }
    width = std::min<int64_t>(width, source->w - sourceX);
    if (sourceY < 0) {
        height += sourceY;
        targetY -= sourceY;
        sourceY = 0;
    }
    height = std::min<int64_t>(height, source->h - sourceY);
    const SDL_Rect& clip = target->clip_rect;
    int64_t dx = clip.x - targetX;
    if (dx > 0) {
        width -= dx;
        targetX += dx;
        sourceX += dx;
    }
    dx = targetX + width - clip.x - clip.w;
    if (dx > 0)
        width -= dx;
    int64_t dy = clip.y - targetY;
    if (dy > 0) {
        height -= dy;
        targetY += dy;
        sourceY += dy;
    }
    dy = targetY + height - clip.y - clip.h;
    if (dy > 0)
        height -= dy;
    if (width <= 0 || height <= 0)
        return 0;
    SDL_Rect from { static_cast<Sint16>(sourceX), static_cast<Sint16>(sourceY),
        static_cast<Uint16>(width), static_cast<Uint16>(height) };
    SDL_Rect to { static_cast<Sint16>(targetX), static_cast<Sint16>(targetY), 0, 0 };
    return blit(source, &from, target, &to);
}

}
