#include "platform/OpaqueCopy.h"

#include "platform/PixelAccess.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUILLORY_X86_VECTORS 1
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

// Where the colour bytes go and what the fourth byte of every written pixel becomes: the
// source byte for each target byte (-1 for the fourth), the bits set to opaque and the bits
// of the target that are kept.
struct Expansion {
    int sourceByte[4] { -1, -1, -1, -1 };
    uint32_t opaqueBits { 0 };
    uint32_t keptBits { 0 };
};

bool expansionOf(const SDL_PixelFormat* source, const SDL_PixelFormat* target, Expansion& expansion)
{
    if (source->BitsPerPixel != 24 || source->BytesPerPixel != 3 || source->Amask != 0)
        return false;
    if (target->BitsPerPixel != 32 || target->BytesPerPixel != 4)
        return false;
    const uint32_t sourceMasks[3] { source->Rmask, source->Gmask, source->Bmask };
    const uint32_t targetMasks[3] { target->Rmask, target->Gmask, target->Bmask };
    int used = 0;
    for (int c = 0; c < 3; ++c) {
        int from = byteIndexOf(sourceMasks[c]);
        int to = byteIndexOf(targetMasks[c]);
        if (from < 0 || from > 2 || to < 0 || expansion.sourceByte[to] >= 0)
            return false;
        expansion.sourceByte[to] = from;
        used |= 1 << from;
    }
    if (used != 7)
        return false;
    int fourth = 0;
    while (expansion.sourceByte[fourth] >= 0)
        ++fourth;
    const uint32_t fourthBits = 0xFFu << (8 * fourth);
    if (target->Amask == fourthBits) {
        expansion.opaqueBits = fourthBits;
        return true;
    }
    // SDL keeps the unused top byte of a target without alpha; an unused byte elsewhere it
    // clears, a case the game never meets and leaves to SDL.
    if (target->Amask == 0 && fourth == 3) {
        expansion.keptBits = fourthBits;
        return true;
    }
    return false;
}

void copyRowScalar(const uint8_t* source, uint32_t* target, int from, int width, const Expansion& e)
{
    for (int x = from; x < width; ++x) {
        const uint8_t* s = source + 3 * x;
        uint32_t pixel = e.opaqueBits | (target[x] & e.keptBits);
        for (int b = 0; b < 4; ++b) {
            if (e.sourceByte[b] >= 0)
                pixel |= uint32_t(s[e.sourceByte[b]]) << (8 * b);
        }
        target[x] = pixel;
    }
}

#if defined(QUILLORY_X86_VECTORS)

// Four pixels per step: one 16-byte load holds twelve source bytes, and one byte shuffle
// spreads them into four target pixels. The load reaches four bytes past the twelve it
// uses, so the loop stops while those bytes still lie inside the row.
__attribute__((target("ssse3"))) int copyRowSsse3(const uint8_t* source, uint32_t* target,
    int width, const Expansion& e)
{
    alignas(16) int8_t order[16];
    for (int pixel = 0; pixel < 4; ++pixel) {
        for (int b = 0; b < 4; ++b) {
            int from = e.sourceByte[b];
            order[4 * pixel + b] = static_cast<int8_t>(from >= 0 ? 3 * pixel + from : -128);
        }
    }
    const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i*>(order));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(e.opaqueBits));
    const __m128i kept = _mm_set1_epi32(static_cast<int>(e.keptBits));
    int x = 0;
    if (e.keptBits == 0) {
        for (; x + 6 <= width; x += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 3 * x));
            __m128i pixels = _mm_or_si128(_mm_shuffle_epi8(s, shuffle), opaque);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), pixels);
        }
    } else {
        for (; x + 6 <= width; x += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 3 * x));
            __m128i* out = reinterpret_cast<__m128i*>(target + x);
            __m128i pixels = _mm_or_si128(_mm_shuffle_epi8(s, shuffle), _mm_and_si128(_mm_loadu_si128(out), kept));
            _mm_storeu_si128(out, pixels);
        }
    }
    return x;
}

bool hasSsse3()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}

#endif

}

bool OpaqueCopy::handles(const SDL_Surface* source, const SDL_Surface* target)
{
    if (!source || !target || source == target)
        return false;
    if ((source->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY)) != 0)
        return false;
    Expansion expansion;
    return expansionOf(source->format, target->format, expansion);
}

bool OpaqueCopy::copy(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, int x, int y)
{
    Expansion expansion;
    if (!expansionOf(source->format, target->format, expansion))
        return false;
    if (from.w == 0 || from.h == 0)
        return true;
    PixelAccess in(source);
    PixelAccess out(target);
    if (!in.ready() || !out.ready())
        return false;
    const auto* sourceRow = static_cast<const uint8_t*>(source->pixels) + from.y * source->pitch + from.x * 3;
    auto* targetRow = static_cast<uint8_t*>(target->pixels) + y * target->pitch + x * 4;
    for (int row = 0; row < from.h; ++row) {
        auto* pixels = reinterpret_cast<uint32_t*>(targetRow);
        int done = 0;
#if defined(QUILLORY_X86_VECTORS)
        if (hasSsse3())
            done = copyRowSsse3(sourceRow, pixels, from.w, expansion);
#endif
        copyRowScalar(sourceRow, pixels, done, from.w, expansion);
        sourceRow += source->pitch;
        targetRow += target->pitch;
    }
    return true;
}

}
