#include "platform/AlphaBlitter.h"

#include "platform/AlphaBlendRows.h"
#include "platform/ChannelBytes.h"
#include "platform/RgbPictureBlitter.h"
#include "platform/PixelAccess.h"
#include "platform/PixelCopy.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdint>

namespace quillory {

namespace {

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

ChannelOrder orderOf(const ByteLayout& source, const ByteLayout& target)
{
    const int* s = source.channel;
    const int* t = target.channel;
    if (s[0] == t[0] && s[1] == t[1] && s[2] == t[2] && s[3] == t[3])
        return ChannelOrder::Same;
    // Red and blue in bytes 0 and 2, traded: our pictures onto SDL's screen, and back.
    if (s[1] == t[1] && s[3] == t[3] && s[0] == t[2] && s[2] == t[0] && s[0] + s[2] == 2)
        return ChannelOrder::SwappedRedBlue;
    return ChannelOrder::Other;
}

// A copy of a source rectangle to a target point. Clipping follows SDL_UpperBlit step by
// step, so that both kinds of copy put the same pixels in the same places: first to the
// source surface (a cut at its left or top moves the target point along), then to the
// target's clip rectangle. The arithmetic is 64-bit, so far-off positions cannot overflow;
// what is left lies inside both surfaces and so fits SDL's rectangle fields.
struct CopyArea {
    int64_t sourceX { 0 };
    int64_t sourceY { 0 };
    int64_t width { 0 };
    int64_t height { 0 };
    int64_t targetX { 0 };
    int64_t targetY { 0 };
};

// One axis of the clipping: the source span to the source surface's extent, then the
// target span to the clip rectangle's span. The two axes do not affect each other.
void clipAxis(int64_t& source, int64_t& length, int64_t& target, int64_t sourceExtent,
    int64_t clipStart, int64_t clipLength)
{
    if (source < 0) {
        length += source;
        target -= source;
        source = 0;
    }
    length = std::min(length, sourceExtent - source);
    int64_t cut = clipStart - target;
    if (cut > 0) {
        length -= cut;
        target += cut;
        source += cut;
    }
    cut = target + length - clipStart - clipLength;
    if (cut > 0)
        length -= cut;
}

// Clips the copy in place; false when nothing is left of it.
bool clipCopy(CopyArea& area, const SDL_Surface* source, const SDL_Rect& clip)
{
    clipAxis(area.sourceX, area.width, area.targetX, source->w, clip.x, clip.w);
    clipAxis(area.sourceY, area.height, area.targetY, source->h, clip.y, clip.h);
    return area.width > 0 && area.height > 0;
}

SDL_Rect sourceRectOf(const CopyArea& area)
{
    return { static_cast<Sint16>(area.sourceX), static_cast<Sint16>(area.sourceY),
        static_cast<Uint16>(area.width), static_cast<Uint16>(area.height) };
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
    for (int c = 0; c < 4; ++c) {
        setup.sourceShift[c] = sourceLayout.channel[c] * 8;
        setup.targetShift[c] = targetLayout.channel[c] * 8;
    }
    setup.order = orderOf(sourceLayout, targetLayout);
    setup.surfaceAlpha = surfaceAlpha;

    PixelAccess sourceAccess(source);
    PixelAccess targetAccess(target);
    if (!sourceAccess.ready() || !targetAccess.ready())
        return -1;

    const uint8_t* sourceRow = static_cast<const uint8_t*>(source->pixels) + from.y * source->pitch
        + from.x * 4;
    uint8_t* targetRow = static_cast<uint8_t*>(target->pixels) + to.y * target->pitch + to.x * 4;
    AlphaBlendRows::blend(sourceRow, source->pitch, targetRow, target->pitch, from.w, from.h, setup);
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
    const bool blends = blendsOwnWay(source, target);
    // Plain copies between equal layouts are clipped here just as SDL clips them and then
    // copied row by row, which gives SDL's bytes without its slow copy loop.
    const bool plain = !blends && PixelCopy::isPlainCopy(source, target);
    // 24-bit pictures, opaque or fading, are expanded onto 32-bit surfaces four pixels at
    // a time.
    const bool expands = !blends && !plain && RgbPictureBlitter::handles(source, target);
    if (!blends && !plain && !expands)
        return SDL_UpperBlit(source, const_cast<SDL_Rect*>(sourceRect), target, targetRect);
    if (source->locked || target->locked)
        return -1;

    SDL_Rect wholeTarget { 0, 0, 0, 0 };
    if (!targetRect)
        targetRect = &wholeTarget;
    CopyArea area;
    area.width = source->w;
    area.height = source->h;
    if (sourceRect) {
        area.sourceX = sourceRect->x;
        area.sourceY = sourceRect->y;
        area.width = sourceRect->w;
        area.height = sourceRect->h;
    }
    area.targetX = targetRect->x;
    area.targetY = targetRect->y;
    bool anything = clipCopy(area, source, target->clip_rect);
    targetRect->x = static_cast<Sint16>(area.targetX);
    targetRect->y = static_cast<Sint16>(area.targetY);
    if (!anything) {
        targetRect->w = 0;
        targetRect->h = 0;
        return 0;
    }
    targetRect->w = static_cast<Uint16>(area.width);
    targetRect->h = static_cast<Uint16>(area.height);
    SDL_Rect from = sourceRectOf(area);
    if (plain)
        return PixelCopy::copy(source, from, target, targetRect->x, targetRect->y) ? 0 : -1;
    if (expands)
        return RgbPictureBlitter::copy(source, from, target, targetRect->x, targetRect->y) ? 0 : -1;
    return blendCopy(source, from, target, *targetRect);
}

int AlphaBlitter::blit(SDL_Surface* source, const Rect& sourceRect, SDL_Surface* target, int x, int y)
{
    if (!source || !target)
        return -1;
    if (sourceRect.isEmpty())
        return 0;
    // The clipping is done here once in 64-bit arithmetic, before anything is narrowed to
    // SDL's 16-bit rectangle fields; the call below finds nothing more to cut.
    CopyArea area;
    area.sourceX = sourceRect.x;
    area.sourceY = sourceRect.y;
    area.width = sourceRect.w;
    area.height = sourceRect.h;
    area.targetX = x;
    area.targetY = y;
    if (!clipCopy(area, source, target->clip_rect))
        return 0;
    SDL_Rect from = sourceRectOf(area);
    SDL_Rect to { static_cast<Sint16>(area.targetX), static_cast<Sint16>(area.targetY), 0, 0 };
    return blit(source, &from, target, &to);
}

}
