/*
 * Copies, clears and darkens whole pictures and measures how much of a picture is visible. The
 * copies and the clear first lift the target's clip rectangle, which stays lifted afterwards, and
 * leave the pixels to SDL or AlphaBlitter. copyDarkened and coveredBounds work on raw 32-bit
 * pixels instead: they first derive channel shifts from the format's masks, then need PixelAccess
 * to report ready before touching a row. A Surface without a picture makes each operation do
 * nothing or give an empty rectangle.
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

namespace quillory {

namespace {

    // The bit position of a one-byte channel mask, or -1.
    int shiftOf(uint32_t mask)
    {
        for (int shift = 0; shift < 32; shift += 8) {
            // A full byte on a byte boundary matches, so 0x00FF0000 gives 16; a zero mask or one
            // such as 0x7C00 falls through to -1.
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
        if (format->BitsPerPixel != 32)
            return {};
        return { shiftOf(format->Rmask), shiftOf(format->Gmask), shiftOf(format->Bmask) };
    }

}

void copyWholeSurface(const Surface& source, Surface& target)
{
    if (!source.surface() || !target.surface())
        return;
    SDL_SetClipRect(target.surface(), nullptr);
    AlphaBlitter::blit(source.surface(), nullptr, target.surface(), nullptr);
}

void copySurfaceArea(const Surface& source, const Rect& area, Surface& target)
{
    if (!source.surface() || !target.surface() || area.isEmpty())
        return;
    SDL_SetClipRect(target.surface(), nullptr);
    // The area's own corner is the destination too, so the piece keeps its place.
    AlphaBlitter::blit(source.surface(), area, target.surface(), area.x, area.y);
}

void clearWholeSurface(Surface& surface)
{
    if (!surface.surface())
        return;
    SDL_SetClipRect(surface.surface(), nullptr);
    SDL_FillRect(surface.surface(), nullptr, 0);
}

void copyDarkened(const Surface& source, Surface& target, int alpha)
{
    SDL_Surface* from = source.surface();
    SDL_Surface* to = target.surface();
    if (!from || !to)
        return;
    alpha = std::clamp(alpha, 0, 255);
    const ColourShifts in = shiftsOf(from->format);
    const ColourShifts out = shiftsOf(to->format);
    // The direct loop needs one-byte colour channels on both sides and equal sizes, because it
    // uses one x and y for both pictures. Whatever does not fit takes the two-step route.
    if (!in.valid() || !out.valid() || from->w != to->w || from->h != to->h || from == to) {
        copyWholeSurface(source, target);
        Painter painter(target);
        painter.setClip(target.bounds());
        painter.setColour(0, 0, 0);
        painter.setAlpha(alpha);
        painter.fillRect(target.bounds());
        return;
    }
    // What each channel value becomes under black at this alpha.
    std::array<uint32_t, 256> darker {};
    // Adding 255 before the shift rounds the amount taken away upwards. With alpha 128, 200 loses
    // (25600 + 255) >> 8 = 100 and becomes 100; alpha 0 changes nothing and alpha 255 turns every
    // value into 0.
    for (uint32_t d = 0; d < 256; ++d)
        darker[d] = d - ((d * uint32_t(alpha) + 255) >> 8);
    // Without an alpha channel this mask is 0 and the OR below adds nothing. The source's alpha is
    // not read in this loop.
    const uint32_t opaque = to->format->Amask;
    PixelAccess fromAccess(from);
    PixelAccess toAccess(to);
    if (!fromAccess.ready() || !toAccess.ready())
        return;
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
    if (alphaShift < 0)
        return {};
    PixelAccess access(s);
    if (!access.ready())
        return {};
    // The edges start inside out, so the first covered row sets them all, and right stays -1 when
    // no pixel is covered. Covered columns 3 to 7 in row 2 and 5 to 9 in row 4 give left 3, top 2,
    // width 7 and height 3.
    int left = s->w;
    int right = -1;
    int top = s->h;
    int bottom = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        int first = -1;
        int last = -1;
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> alphaShift) & 0xFF) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        // A row without covered pixels must be skipped, or its first of -1 would pull the left
        // edge out of the picture.
        if (first < 0)
            continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0)
        return {};
    return { left, top, right - left + 1, bottom - top + 1 };
}

}
