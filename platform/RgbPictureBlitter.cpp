#include "platform/RgbPictureBlitter.h"

#include "platform/ChannelBytes.h"
#include "platform/PixelAccess.h"

#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUILLORY_X86_VECTORS 1
#endif

namespace quillory {

namespace {

// Where the colour bytes go and what becomes of the fourth byte of every written pixel: the
// source byte for each target byte (-1 for the fourth), the bits set to opaque, the bits of
// the target that are kept, and the per-surface alpha (255 for an opaque copy).
struct Expansion {
    int sourceByte[4] { -1, -1, -1, -1 };
    // The same, per colour: the source byte and the shift to its target byte.
    int colourByte[3] { 0, 1, 2 };
    int colourShift[3] { 0, 8, 16 };
    uint32_t opaqueBits { 0 };
    uint32_t keptBits { 0 };
    uint32_t alpha { 255 };
};

bool expansionOf(const SDL_Surface* source, const SDL_Surface* target, Expansion& expansion)
{
    const SDL_PixelFormat* s = source->format;
    const SDL_PixelFormat* t = target->format;
    if (s->BitsPerPixel != 24 || s->BytesPerPixel != 3 || s->Amask != 0)
        return false;
    if (t->BitsPerPixel != 32 || t->BytesPerPixel != 4)
        return false;
    if ((source->flags & SDL_SRCCOLORKEY) != 0)
        return false;
    const bool fades = (source->flags & SDL_SRCALPHA) != 0;
    if (fades && (s->alpha == 0 || s->alpha == 255))
        return false;
    const uint32_t sourceMasks[3] { s->Rmask, s->Gmask, s->Bmask };
    const uint32_t targetMasks[3] { t->Rmask, t->Gmask, t->Bmask };
    int used = 0;
    for (int c = 0; c < 3; ++c) {
        int from = byteIndexOf(sourceMasks[c]);
        int to = byteIndexOf(targetMasks[c]);
        if (from < 0 || from > 2 || to < 0 || expansion.sourceByte[to] >= 0)
            return false;
        expansion.sourceByte[to] = from;
        expansion.colourByte[c] = from;
        expansion.colourShift[c] = 8 * to;
        used |= 1 << from;
    }
    if (used != 7)
        return false;
    int fourth = 0;
    while (expansion.sourceByte[fourth] >= 0)
        ++fourth;
    const uint32_t fourthBits = 0xFFu << (8 * fourth);
    if (t->Amask != 0 && t->Amask != fourthBits)
        return false;
    if (fades) {
        expansion.alpha = s->alpha;
        expansion.keptBits = t->Amask;
        return true;
    }
    if (t->Amask != 0) {
        expansion.opaqueBits = fourthBits;
        return true;
    }
    // SDL keeps the unused top byte of a target without alpha; an unused byte elsewhere it
    // clears, a case the game never meets and leaves to SDL.
    if (fourth != 3)
        return false;
    expansion.keptBits = fourthBits;
    return true;
}

// The source pixel at `s` in the target's byte order, with 0 in the fourth byte.
uint32_t expanded(const uint8_t* s, const Expansion& e)
{
    return (uint32_t(s[e.colourByte[0]]) << e.colourShift[0]) | (uint32_t(s[e.colourByte[1]]) << e.colourShift[1])
        | (uint32_t(s[e.colourByte[2]]) << e.colourShift[2]);
}

void copyRowScalar(const uint8_t* source, uint32_t* target, int from, int width, const Expansion& e)
{
    for (int x = from; x < width; ++x)
        target[x] = expanded(source + 3 * x, e) | e.opaqueBits | (target[x] & e.keptBits);
}

void fadeRowScalar(const uint8_t* source, uint32_t* target, int from, int width, const Expansion& e)
{
    const int alpha = static_cast<int>(e.alpha);
    for (int x = from; x < width; ++x) {
        const uint32_t s = expanded(source + 3 * x, e);
        const uint32_t d = target[x];
        uint32_t pixel = d & e.keptBits;
        for (int b = 0; b < 4; ++b) {
            if (e.sourceByte[b] < 0)
                continue;
            const int sc = static_cast<int>((s >> (8 * b)) & 0xFFu);
            const int dc = static_cast<int>((d >> (8 * b)) & 0xFFu);
            pixel |= static_cast<uint32_t>(dc + (sc - dc) * alpha / 255) << (8 * b);
        }
        target[x] = pixel;
    }
}

#if defined(QUILLORY_X86_VECTORS)

// The byte shuffle that spreads twelve source bytes into four target pixels, the fourth
// byte of each pixel left 0.
__attribute__((target("ssse3"))) __m128i shuffleOf(const Expansion& e)
{
    alignas(16) int8_t order[16];
    for (int pixel = 0; pixel < 4; ++pixel) {
        for (int b = 0; b < 4; ++b) {
            int from = e.sourceByte[b];
            order[4 * pixel + b] = static_cast<int8_t>(from >= 0 ? 3 * pixel + from : -128);
        }
    }
    return _mm_load_si128(reinterpret_cast<const __m128i*>(order));
}

// Four pixels per step: one 16-byte load holds twelve source bytes, and one byte shuffle
// spreads them into four target pixels. The load reaches four bytes past the twelve it
// uses, so the loops stop while those bytes still lie inside the picture: `readable` is
// how many bytes from the row's start belong to it (the next rows' included).
__attribute__((target("ssse3"))) int copyRowSsse3(const uint8_t* source, uint32_t* target,
    int width, ptrdiff_t readable, const Expansion& e)
{
    const __m128i shuffle = shuffleOf(e);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(e.opaqueBits));
    const __m128i kept = _mm_set1_epi32(static_cast<int>(e.keptBits));
    int x = 0;
    if (e.keptBits == 0) {
        for (; x + 4 <= width && 3 * ptrdiff_t(x) + 16 <= readable; x += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 3 * x));
            __m128i pixels = _mm_or_si128(_mm_shuffle_epi8(s, shuffle), opaque);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), pixels);
        }
    } else {
        for (; x + 4 <= width && 3 * ptrdiff_t(x) + 16 <= readable; x += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 3 * x));
            __m128i* out = reinterpret_cast<__m128i*>(target + x);
            __m128i pixels = _mm_or_si128(_mm_shuffle_epi8(s, shuffle), _mm_and_si128(_mm_loadu_si128(out), kept));
            _mm_storeu_si128(out, pixels);
        }
    }
    return x;
}

// d + (s - d) * A / 255 for eight 16-bit channels. The magnitude of the product is at most
// 65025, and for such values (p + 1 + (p >> 8)) >> 8 is exactly p / 255; the sign is put
// back afterwards, so the quotient truncates towards zero as the division does.
__attribute__((target("ssse3"))) __m128i fadeChannels(__m128i s, __m128i d, __m128i alpha)
{
    const __m128i one = _mm_set1_epi16(1);
    const __m128i difference = _mm_sub_epi16(s, d);
    const __m128i product = _mm_mullo_epi16(_mm_abs_epi16(difference), alpha);
    const __m128i quotient
        = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
    return _mm_add_epi16(d, _mm_sign_epi16(quotient, difference));
}

__attribute__((target("ssse3"))) int fadeRowSsse3(const uint8_t* source, uint32_t* target,
    int width, ptrdiff_t readable, const Expansion& e)
{
    const __m128i shuffle = shuffleOf(e);
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi16(static_cast<short>(e.alpha));
    const __m128i kept = _mm_set1_epi32(static_cast<int>(e.keptBits));
    // The fourth bytes come out of the blend as faded target bytes; they are replaced by
    // the kept alpha or by 0.
    const __m128i fourth = _mm_cmpeq_epi8(_mm_shuffle_epi8(_mm_set1_epi8(1), shuffle), zero);
    int x = 0;
    for (; x + 4 <= width && 3 * ptrdiff_t(x) + 16 <= readable; x += 4) {
        const __m128i s = _mm_shuffle_epi8(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 3 * x)), shuffle);
        __m128i* out = reinterpret_cast<__m128i*>(target + x);
        const __m128i d = _mm_loadu_si128(out);
        const __m128i low = fadeChannels(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alpha);
        const __m128i high = fadeChannels(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alpha);
        const __m128i colour = _mm_packus_epi16(low, high);
        _mm_storeu_si128(out, _mm_or_si128(_mm_andnot_si128(fourth, colour), _mm_and_si128(d, kept)));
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

bool RgbPictureBlitter::handles(const SDL_Surface* source, const SDL_Surface* target)
{
    if (!source || !target || source == target)
        return false;
    Expansion expansion;
    return expansionOf(source, target, expansion);
}

bool RgbPictureBlitter::copy(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, int x, int y)
{
    Expansion expansion;
    if (!source || !target || source == target || !expansionOf(source, target, expansion))
        return false;
    if (from.w == 0 || from.h == 0)
        return true;
    PixelAccess in(source);
    PixelAccess out(target);
    if (!in.ready() || !out.ready())
        return false;
    const bool fades = expansion.alpha != 255;
    const auto* sourceRow = static_cast<const uint8_t*>(source->pixels) + from.y * source->pitch + from.x * 3;
    auto* targetRow = static_cast<uint8_t*>(target->pixels) + y * target->pitch + x * 4;
    const auto* sourceEnd = static_cast<const uint8_t*>(source->pixels) + ptrdiff_t(source->pitch) * source->h;
    for (int row = 0; row < from.h; ++row) {
        auto* pixels = reinterpret_cast<uint32_t*>(targetRow);
        int done = 0;
#if defined(QUILLORY_X86_VECTORS)
        const ptrdiff_t readable = sourceEnd - sourceRow;
        if (hasSsse3())
            done = fades ? fadeRowSsse3(sourceRow, pixels, from.w, readable, expansion)
                         : copyRowSsse3(sourceRow, pixels, from.w, readable, expansion);
#endif
        if (fades)
            fadeRowScalar(sourceRow, pixels, done, from.w, expansion);
        else
            copyRowScalar(sourceRow, pixels, done, from.w, expansion);
        sourceRow += source->pitch;
        targetRow += target->pitch;
    }
    return true;
}

}
