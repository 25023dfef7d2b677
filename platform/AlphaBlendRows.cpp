/*
 * Blends a rectangle of 32-bit pixels onto another, row by row. The entry point turns the channel
 * order and the full-or-partial surface alpha into template arguments, so the pixel loops are
 * built separately for each combination and test neither at run time. Each row passes through up
 * to three loops, from eight pixels at a time down to one, and each loop starts where the one
 * before it stopped. PixelRules defines the result for one pixel; the vector loops must give
 * exactly the same bytes, or the right edge of a picture would differ from the rest.
 */
#include "platform/AlphaBlendRows.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUILLORY_X86_VECTORS 1
#endif

namespace quillory {

namespace {

// The blend of one pixel. With FullSurfaceAlpha the weight of a pixel is its own alpha
// (255 counting as 256, an exact copy); otherwise it is alpha times the surface alpha,
// shifted right by 8. d + ((s - d) * w >> 8) is computed as (s * w + d * (256 - w)) >> 8:
// the same value, and it never needs more than 16 bits per channel, so two channels share
// one 32-bit multiply. Written pixels keep the larger alpha.
struct PixelRules {
    // Held by reference, so the setup must outlive the rules built from it.
    const BlendSetup& setup;
    // Covers the alpha byte in the target's layout; it fits the source pixel as well once
    // ordered() has rearranged it.
    uint32_t alphaMask;
    int alphaShift;

    explicit PixelRules(const BlendSetup& s)
        : setup(s)
        , alphaMask(0xFFu << s.targetShift[3])
        , alphaShift(s.targetShift[3])
    {
    }

    // Brings a source pixel into the target's layout. Everything after this step uses the target's
    // shifts alone.
    template <ChannelOrder Order>
    uint32_t ordered(uint32_t s) const
    {
        if (Order == ChannelOrder::Same)
            return s;
        if (Order == ChannelOrder::SwappedRedBlue) {
            // Bytes 0 and 2 trade places while bytes 1 and 3 stay: 0xAABBCCDD becomes 0xAADDCCBB.
            uint32_t redBlue = s & 0x00FF00FFu;
            return (s & 0xFF00FF00u) | (redBlue >> 16) | (redBlue << 16);
        }
        return (((s >> setup.sourceShift[0]) & 0xFFu) << setup.targetShift[0])
            | (((s >> setup.sourceShift[1]) & 0xFFu) << setup.targetShift[1])
            | (((s >> setup.sourceShift[2]) & 0xFFu) << setup.targetShift[2])
            | (((s >> setup.sourceShift[3]) & 0xFFu) << setup.targetShift[3]);
    }

    template <ChannelOrder Order, bool FullSurfaceAlpha>
    void apply(uint32_t source, uint32_t& target) const
    {
        const uint32_t s = ordered<Order>(source);
        const uint32_t alpha = (s >> alphaShift) & 0xFFu;
        // At partial surface alpha the weight stays below 256: alpha 255 at surface alpha 254
        // gives 64770 >> 8 = 253. Rounding down can also reach 0, as alpha 1 at surface alpha 128
        // does, and such a pixel is left untouched.
        const uint32_t weight = FullSurfaceAlpha ? alpha + (alpha == 255 ? 1u : 0u)
                                                 : (alpha * setup.surfaceAlpha) >> 8;
        if (weight == 0)
            return;
        if (FullSurfaceAlpha && weight == 256) {
            target = s;
            return;
        }
        const uint32_t d = target;
        const uint32_t rest = 256 - weight;
        // Bytes 0 and 2 share this multiply. The two weights add up to 256, so a channel's sum is
        // at most 255 * 256 = 65280 and cannot carry into its neighbour. Source 200 over target
        // 100 at weight 64 gives (12800 + 19200) >> 8 = 125.
        const uint32_t evenBytes
            = (((s & 0x00FF00FFu) * weight + (d & 0x00FF00FFu) * rest) >> 8) & 0x00FF00FFu;
        // Bytes 1 and 3 are moved down before multiplying. Their results then end in the upper
        // byte of each half, which is where they belong, so no shift back is needed.
        const uint32_t oddBytes
            = (((s >> 8) & 0x00FF00FFu) * weight + ((d >> 8) & 0x00FF00FFu) * rest) & 0xFF00FF00u;
        // The blended alpha byte is thrown away. Both masked values have bits in the alpha byte
        // alone, so comparing them as whole numbers compares the alphas.
        target = ((evenBytes | oddBytes) & ~alphaMask) | std::max(s & alphaMask, d & alphaMask);
    }
};

template <ChannelOrder Order, bool FullSurfaceAlpha>
void blendScalar(const uint32_t* source, uint32_t* target, int from, int width,
    const PixelRules& rules)
{
    // The pointers are those of the whole row and `from` is the first column still to do; it
    // equals `width` when the vector loops finished the row.
    for (int x = from; x < width; ++x)
        rules.apply<Order, FullSurfaceAlpha>(source[x], target[x]);
}

#if defined(QUILLORY_X86_VECTORS)

// Four pixels at a time. Groups whose pixels are all clear are skipped and groups that are
// all opaque (at full surface alpha) are stored without blending, so the faces and the
// clear corners of cards cost little.
template <ChannelOrder Order, bool FullSurfaceAlpha>
int blendSse2(const uint32_t* source, uint32_t* target, int width, const PixelRules& rules)
{
    const BlendSetup& setup = rules.setup;
    const __m128i zero = _mm_setzero_si128();
    const __m128i byteMask = _mm_set1_epi32(0xFF);
    const __m128i redBlue = _mm_set1_epi32(0x00FF00FF);
    const __m128i alphaVec = _mm_set1_epi32(static_cast<int>(rules.alphaMask));
    // The shift distances are known only at run time, so they are kept in registers for the shifts
    // that read their count from one.
    const __m128i alphaCount = _mm_cvtsi32_si128(rules.alphaShift);
    const __m128i opaque = _mm_set1_epi32(255);
    const __m128i fullWeight = _mm_set1_epi32(256);
    const __m128i fullWeight16 = _mm_set1_epi16(256);
    const __m128i surfaceVec = _mm_set1_epi32(static_cast<int>(setup.surfaceAlpha));
    __m128i sourceCount[4];
    __m128i targetCount[4];
    for (int c = 0; c < 4; ++c) {
        sourceCount[c] = _mm_cvtsi32_si128(setup.sourceShift[c]);
        targetCount[c] = _mm_cvtsi32_si128(setup.targetShift[c]);
    }

    int x = 0;
    // Takes whole groups only, so nothing past `width` is read or written. A width of 11 handles 8
    // pixels and returns 8; a width below 4 returns 0.
    for (; x + 4 <= width; x += 4) {
        // Unaligned loads and stores, because a clipped rectangle can start at any pixel of a row.
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        if (Order == ChannelOrder::SwappedRedBlue) {
            __m128i rb = _mm_and_si128(s, redBlue);
            s = _mm_or_si128(_mm_andnot_si128(redBlue, s),
                _mm_or_si128(_mm_srli_epi32(rb, 16), _mm_slli_epi32(rb, 16)));
        } else if (Order == ChannelOrder::Other) {
            __m128i moved = zero;
            for (int c = 0; c < 4; ++c) {
                __m128i channel = _mm_and_si128(_mm_srl_epi32(s, sourceCount[c]), byteMask);
                moved = _mm_or_si128(moved, _mm_sll_epi32(channel, targetCount[c]));
            }
            s = moved;
        }
        const __m128i alpha = _mm_and_si128(_mm_srl_epi32(s, alphaCount), byteMask);
        __m128i weight;
        // The comparison yields -1 where alpha is 255, so subtracting it turns 255 into 256 and
        // leaves other values alone. In the other branch a 16-bit multiply is enough: the product
        // is at most 255 * 254 = 64770, and the upper half of each lane is zero.
        if (FullSurfaceAlpha)
            weight = _mm_sub_epi32(alpha, _mm_cmpeq_epi32(alpha, opaque));
        else
            weight = _mm_srli_epi32(_mm_mullo_epi16(alpha, surfaceVec), 8);
        // All ones for pixels with a weight above 0. It serves both to skip clear groups and,
        // further down, to keep the source alpha of weightless pixels out of the result.
        const __m128i written = _mm_cmpgt_epi32(weight, zero);
        if (_mm_movemask_epi8(written) == 0)
            continue;
        __m128i* out = reinterpret_cast<__m128i*>(target + x);
        // All sixteen mask bits set means that all four pixels have weight 256. One lesser pixel
        // sends the whole group through the blend, where weight 256 still reproduces the source
        // exactly.
        if (FullSurfaceAlpha && _mm_movemask_epi8(_mm_cmpeq_epi32(weight, fullWeight)) == 0xFFFF) {
            _mm_storeu_si128(out, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(out);
        // Copies each weight into both 16-bit halves of its lane, so 64 becomes 0x00400040.
        // Unpacking the result with itself then gives four equal weights per pixel, one for each
        // channel.
        const __m128i pairs = _mm_or_si128(weight, _mm_slli_epi32(weight, 16));
        const __m128i weightLow = _mm_unpacklo_epi32(pairs, pairs);
        const __m128i weightHigh = _mm_unpackhi_epi32(pairs, pairs);
        // Interleaving with zero widens the channels of the first two pixels to 16 bits; `high`
        // does the same for the last two. The sums reach 65280, so they must be read as unsigned,
        // which the logical shift below does.
        const __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), weightLow),
            _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(fullWeight16, weightLow)));
        const __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), weightHigh),
            _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(fullWeight16, weightHigh)));
        // After the shift each value is at most 255, so the saturating pack changes nothing and
        // puts the four pixels back in order.
        const __m128i colour = _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8));
        // Pixels of weight 0 came out of the blend unchanged; they keep their own alpha.
        const __m128i sourceAlpha = _mm_and_si128(_mm_and_si128(s, alphaVec), written);
        const __m128i targetAlpha = _mm_and_si128(d, alphaVec);
        // Outside the alpha byte both inputs of the maximum are zero, so the bytewise maximum adds
        // nothing to the colours.
        _mm_storeu_si128(out,
            _mm_or_si128(_mm_andnot_si128(alphaVec, colour), _mm_max_epu8(sourceAlpha, targetAlpha)));
    }
    return x;
}

// The same as blendSse2, eight pixels at a time. The unpacking and packing work within each
// 128-bit half, and the weights are spread the same way, so the pixel order is kept.
template <ChannelOrder Order, bool FullSurfaceAlpha>
__attribute__((target("avx2"))) int blendAvx2(const uint32_t* source, uint32_t* target,
    int width, const PixelRules& rules)
{
    const BlendSetup& setup = rules.setup;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i byteMask = _mm256_set1_epi32(0xFF);
    const __m256i redBlue = _mm256_set1_epi32(0x00FF00FF);
    const __m256i alphaVec = _mm256_set1_epi32(static_cast<int>(rules.alphaMask));
    // The 256-bit shifts also take their count from a 128-bit register.
    const __m128i alphaCount = _mm_cvtsi32_si128(rules.alphaShift);
    const __m256i opaque = _mm256_set1_epi32(255);
    const __m256i fullWeight = _mm256_set1_epi32(256);
    const __m256i fullWeight16 = _mm256_set1_epi16(256);
    const __m256i surfaceVec = _mm256_set1_epi32(static_cast<int>(setup.surfaceAlpha));
    __m128i sourceCount[4];
    __m128i targetCount[4];
    for (int c = 0; c < 4; ++c) {
        sourceCount[c] = _mm_cvtsi32_si128(setup.sourceShift[c]);
        targetCount[c] = _mm_cvtsi32_si128(setup.targetShift[c]);
    }

    int x = 0;
    for (; x + 8 <= width; x += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
        if (Order == ChannelOrder::SwappedRedBlue) {
            __m256i rb = _mm256_and_si256(s, redBlue);
            s = _mm256_or_si256(_mm256_andnot_si256(redBlue, s),
                _mm256_or_si256(_mm256_srli_epi32(rb, 16), _mm256_slli_epi32(rb, 16)));
        } else if (Order == ChannelOrder::Other) {
            __m256i moved = zero;
            for (int c = 0; c < 4; ++c) {
                __m256i channel = _mm256_and_si256(_mm256_srl_epi32(s, sourceCount[c]), byteMask);
                moved = _mm256_or_si256(moved, _mm256_sll_epi32(channel, targetCount[c]));
            }
            s = moved;
        }
        const __m256i alpha = _mm256_and_si256(_mm256_srl_epi32(s, alphaCount), byteMask);
        __m256i weight;
        if (FullSurfaceAlpha)
            weight = _mm256_sub_epi32(alpha, _mm256_cmpeq_epi32(alpha, opaque));
        else
            weight = _mm256_srli_epi32(_mm256_mullo_epi16(alpha, surfaceVec), 8);
        const __m256i written = _mm256_cmpgt_epi32(weight, zero);
        if (_mm256_movemask_epi8(written) == 0)
            continue;
        __m256i* out = reinterpret_cast<__m256i*>(target + x);
        // All 32 mask bits set read as the int -1.
        if (FullSurfaceAlpha && _mm256_movemask_epi8(_mm256_cmpeq_epi32(weight, fullWeight)) == -1) {
            _mm256_storeu_si256(out, s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(out);
        // Unpacking within halves puts pixels 0, 1, 4 and 5 in the low part and 2, 3, 6 and 7 in
        // the high part, for weights and channels alike. The pack works within halves too and
        // restores the order 0 to 7.
        const __m256i pairs = _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16));
        const __m256i weightLow = _mm256_unpacklo_epi32(pairs, pairs);
        const __m256i weightHigh = _mm256_unpackhi_epi32(pairs, pairs);
        const __m256i low = _mm256_add_epi16(
            _mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), weightLow),
            _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(fullWeight16, weightLow)));
        const __m256i high = _mm256_add_epi16(
            _mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), weightHigh),
            _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(fullWeight16, weightHigh)));
        const __m256i colour
            = _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8));
        // A pixel of weight 0 offers no alpha here, so the target's own alpha wins the maximum.
        const __m256i sourceAlpha = _mm256_and_si256(_mm256_and_si256(s, alphaVec), written);
        const __m256i targetAlpha = _mm256_and_si256(d, alphaVec);
        _mm256_storeu_si256(out, _mm256_or_si256(_mm256_andnot_si256(alphaVec, colour),
                                     _mm256_max_epu8(sourceAlpha, targetAlpha)));
    }
    return x;
}

#endif

// Which vector unit the loops use; decided once, on the first copy.
enum class VectorUnit { None, Sse2, Avx2 };

VectorUnit vectorUnit()
{
#if defined(QUILLORY_X86_VECTORS)
    // A function-local static is initialised on the first call and then reused, even when several
    // threads arrive at once.
    static const VectorUnit unit = [] {
        __builtin_cpu_init();
        // The widest unit is asked for first, since processors with AVX2 also report SSE2.
        if (__builtin_cpu_supports("avx2"))
            return VectorUnit::Avx2;
        if (__builtin_cpu_supports("sse2"))
            return VectorUnit::Sse2;
        return VectorUnit::None;
    }();
    return unit;
#else
    return VectorUnit::None;
#endif
}

template <ChannelOrder Order, bool FullSurfaceAlpha>
void blendArea(const uint8_t* sourceRow, int sourcePitch, uint8_t* targetRow, int targetPitch,
    int width, int height, const PixelRules& rules)
{
    const VectorUnit unit = vectorUnit();
    (void)unit;
    for (int row = 0; row < height; ++row) {
        const uint32_t* source = reinterpret_cast<const uint32_t*>(sourceRow);
        uint32_t* target = reinterpret_cast<uint32_t*>(targetRow);
        int done = 0;
#if defined(QUILLORY_X86_VECTORS)
        // The AVX2 loop is compiled for those instructions whatever the build's own settings, so
        // it may run only after the processor check.
        if (unit == VectorUnit::Avx2)
            done = blendAvx2<Order, FullSurfaceAlpha>(source, target, width, rules);
        // The SSE2 loop also takes what AVX2 left over. With a width of 23, AVX2 does 16 pixels,
        // SSE2 does 4 of the remaining 7, and the scalar loop does columns 20 to 22.
        if (unit != VectorUnit::None)
            done += blendSse2<Order, FullSurfaceAlpha>(source + done, target + done, width - done, rules);
#endif
        blendScalar<Order, FullSurfaceAlpha>(source, target, done, width, rules);
        // Pitches count bytes, not pixels, so the steps are made on the byte pointers; padding at
        // the end of a row is passed over.
        sourceRow += sourcePitch;
        targetRow += targetPitch;
    }
}

template <ChannelOrder Order>
void blendInOrder(const uint8_t* sourceRow, int sourcePitch, uint8_t* targetRow, int targetPitch,
    int width, int height, const PixelRules& rules)
{
    // 255 needs its own path: scaled like other values, an opaque pixel would get 255 * 255 >> 8 =
    // 254 and never be copied exactly.
    if (rules.setup.surfaceAlpha == 255)
        blendArea<Order, true>(sourceRow, sourcePitch, targetRow, targetPitch, width, height, rules);
    else
        blendArea<Order, false>(sourceRow, sourcePitch, targetRow, targetPitch, width, height, rules);
}

}

// Does no clipping: the caller must pass a rectangle that lies inside both surfaces. The surface
// alpha must not exceed 255, or weights could pass 256 and the remainder would wrap around.
void AlphaBlendRows::blend(const uint8_t* sourceRow, int sourcePitch, uint8_t* targetRow,
    int targetPitch, int width, int height, const BlendSetup& setup)
{
    if (setup.surfaceAlpha == 0 || width <= 0 || height <= 0)
        return;
    const PixelRules rules(setup);
    // Turns the run-time order into a template argument; together with the surface alpha test this
    // selects one of six versions of the loops.
    switch (setup.order) {
    case ChannelOrder::Same:
        blendInOrder<ChannelOrder::Same>(sourceRow, sourcePitch, targetRow, targetPitch, width, height, rules);
        break;
    case ChannelOrder::SwappedRedBlue:
        blendInOrder<ChannelOrder::SwappedRedBlue>(sourceRow, sourcePitch, targetRow, targetPitch, width, height, rules);
        break;
    case ChannelOrder::Other:
        blendInOrder<ChannelOrder::Other>(sourceRow, sourcePitch, targetRow, targetPitch, width, height, rules);
        break;
    }
}

}
