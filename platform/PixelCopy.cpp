/*
 * Copies and zeroes rows of 32-bit pixels through PixelAccess, which holds the locks while the
 * bytes are touched. copy does not check formats itself, so isPlainCopy has to approve the pair of
 * surfaces first; clear does its own check.
 */
#include "platform/PixelCopy.h"

#include "platform/PixelAccess.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <cstring>

namespace quillory {

bool PixelCopy::isPlainCopy(const SDL_Surface* source, const SDL_Surface* target)
{
    if (!source || !target || source == target)
        return false;
    const SDL_PixelFormat* s = source->format;
    const SDL_PixelFormat* t = target->format;
    if (s->BitsPerPixel != 32 || t->BitsPerPixel != 32 || s->BytesPerPixel != 4 || t->BytesPerPixel != 4)
        return false;
    if (s->Rmask != t->Rmask || s->Gmask != t->Gmask || s->Bmask != t->Bmask || s->Amask != t->Amask)
        return false;
    return (source->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY)) == 0;
}

bool PixelCopy::copy(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, int x, int y)
{
    if (from.w == 0 || from.h == 0)
        return true;
    PixelAccess in(source);
    PixelAccess out(target);
    if (!in.ready() || !out.ready())
        return false;
    const size_t rowBytes = static_cast<size_t>(from.w) * 4;
    const auto* sourceRow = static_cast<const uint8_t*>(source->pixels) + from.y * source->pitch + from.x * 4;
    auto* targetRow = static_cast<uint8_t*>(target->pixels) + y * target->pitch + x * 4;
    for (int row = 0; row < from.h; ++row) {
        // memcpy must not be given overlapping ranges; isPlainCopy rules out a surface paired with
        // itself.
        std::memcpy(targetRow, sourceRow, rowBytes);
        // The pitch may exceed four times the width, so rows are stepped one by one rather than
        // copied as one block.
        sourceRow += source->pitch;
        targetRow += target->pitch;
    }
    return true;
}

bool PixelCopy::clear(SDL_Surface* surface)
{
    if (!surface || surface->format->BitsPerPixel != 32 || surface->format->BytesPerPixel != 4)
        return false;
    // SDL keeps the clip rectangle inside the surface, so the offsets below need no further
    // clipping.
    const SDL_Rect& clip = surface->clip_rect;
    if (clip.w == 0 || clip.h == 0)
        return true;
    PixelAccess access(surface);
    if (!access.ready())
        return false;
    const size_t rowBytes = static_cast<size_t>(clip.w) * 4;
    auto* row = static_cast<uint8_t*>(surface->pixels) + clip.y * surface->pitch + clip.x * 4;
    for (int y = 0; y < clip.h; ++y, row += surface->pitch)
        std::memset(row, 0, rowBytes);
    return true;
}

}
