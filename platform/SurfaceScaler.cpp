/*
 * Resamples one picture into another that the caller has already allocated; the two surfaces'
 * sizes set the scale. smooth32 works out source positions once per column and row, then blends
 * along the upper row, along the lower row and finally between the two results. nearest8 picks
 * single pixels, because averaging palette indices would give unrelated colours. Unsuitable
 * formats or sizes return false with the target untouched, and so does a failed allocation in
 * smooth32. Neither method locks a surface, so the pixels must already be accessible.
 */
#include "platform/SurfaceScaler.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

namespace quillory {

namespace {

// The 16.16 source position of every target column (or row), and one more entry so that
// the step to the next one can always be read. Positions never pass the last source pixel.
bool smoothSteps(int sourceSize, int targetSize, std::vector<int32_t>& positions)
{
    // Dividing the distance between the first and last pixel keeps a right neighbour available: 3
    // pixels to 4 gives a step of 32768, so the positions are 0, 0.5, 1 and 1.5. The shift is done
    // in 64 bits; the stored positions fit 32 bits for sources up to 32768 pixels a side.
    int64_t step = (static_cast<int64_t>(sourceSize - 1) << 16) / targetSize;
    int64_t limit = (static_cast<int64_t>(sourceSize) << 16) - 1;
    try {
        positions.resize(static_cast<size_t>(targetSize) + 1);
    } catch (const std::bad_alloc&) {
        return false;
    }
    int64_t position = 0;
    for (int i = 0; i <= targetSize; ++i) {
        positions[i] = static_cast<int32_t>(position);
        position = std::min(position + step, limit);
    }
    return true;
}

inline int lerp16(int from, int to, int fraction)
{
    // Halfway from 100 to 200 the fraction is 32768, which adds 50 and gives 150. The fraction
    // stays below 65536, so the result lies between the two inputs.
    return ((((to - from) * fraction) >> 16) + from) & 0xFF;
}

}

bool SurfaceScaler::smooth32(const SDL_Surface* source, SDL_Surface* target)
{
    if (!source || !target || source->format->BitsPerPixel != 32
        || target->format->BitsPerPixel != 32 || source->w <= 0 || source->h <= 0
        || target->w <= 0 || target->h <= 0)
        return false;
    std::vector<int32_t> columns;
    std::vector<int32_t> rows;
    if (!smoothSteps(source->w, target->w, columns) || !smoothSteps(source->h, target->h, rows))
        return false;

    // Per column: the byte offset of the left neighbour, the step to the right one (0 at the
    // last column) and the 16-bit fraction between them.
    const int lastColumn = source->w - 1;
    const int lastRow = source->h - 1;
    struct Column {
        int offset;
        int next;
        int fraction;
    };
    std::vector<Column> plan;
    try {
        plan.resize(static_cast<size_t>(target->w));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int x = 0; x < target->w; ++x) {
        const int sourceX = columns[x] >> 16;
        // Planning the columns once spares the inner loop this work for every row. Position
        // 0x18000 becomes byte offset 4 with fraction 0x8000, halfway between pixels 1 and 2.
        plan[x] = { sourceX * 4, sourceX < lastColumn ? 4 : 0, columns[x] & 0xFFFF };
    }

    const uint8_t* pixels = static_cast<const uint8_t*>(source->pixels);
    for (int y = 0; y < target->h; ++y) {
        const int sourceY = rows[y] >> 16;
        const int fractionY = rows[y] & 0xFFFF;
        const uint8_t* __restrict upper = pixels + sourceY * source->pitch;
        // At the last source row, as in a picture one pixel high, the upper row stands in for the
        // lower one, so nothing past the pixel data is read. The __restrict on the output requires
        // that source and target do not share pixels.
        const uint8_t* __restrict lower = sourceY < lastRow ? upper + source->pitch : upper;
        uint8_t* __restrict out = static_cast<uint8_t*>(target->pixels) + y * target->pitch;
        for (int x = 0; x < target->w; ++x) {
            const Column& column = plan[x];
            const uint8_t* c00 = upper + column.offset;
            const uint8_t* c10 = lower + column.offset;
            const uint8_t* c01 = c00 + column.next;
            const uint8_t* c11 = c10 + column.next;
            // Channel by channel, whatever the channel order: both surfaces share it.
            for (int c = 0; c < 4; ++c) {
                const int top = lerp16(c00[c], c01[c], column.fraction);
                const int bottom = lerp16(c10[c], c11[c], column.fraction);
                out[x * 4 + c] = static_cast<uint8_t>((((bottom - top) * fractionY) >> 16) + top);
            }
        }
    }
    return true;
}

bool SurfaceScaler::nearest8(const SDL_Surface* source, SDL_Surface* target)
{
    if (!source || !target || source->format->BitsPerPixel != 8
        || target->format->BitsPerPixel != 8 || source->w <= 0 || source->h <= 0
        || target->w <= 0 || target->h <= 0)
        return false;
    // Going from 4 pixels to 8 the step is 32768, half a pixel, and the columns read are 0, 0, 1,
    // 1, 2, 2, 3, 3: positions are cut down, not rounded. The minimum below holds the index within
    // the source.
    int64_t stepX = (static_cast<int64_t>(source->w) << 16) / target->w;
    int64_t stepY = (static_cast<int64_t>(source->h) << 16) / target->h;
    const uint8_t* pixels = static_cast<const uint8_t*>(source->pixels);
    for (int y = 0; y < target->h; ++y) {
        int64_t sourceY = std::min<int64_t>((y * stepY) >> 16, source->h - 1);
        const uint8_t* in = pixels + sourceY * source->pitch;
        uint8_t* out = static_cast<uint8_t*>(target->pixels) + y * target->pitch;
        for (int x = 0; x < target->w; ++x)
            out[x] = in[std::min<int64_t>((x * stepX) >> 16, source->w - 1)];
    }
    return true;
}

}
