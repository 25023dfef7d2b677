/*
 * Composes pictures from layers and makes rotated or scaled copies. drawLayer changes the alpha
 * settings of the source for one blit and then puts them back, so the source must not be drawn by
 * other code in between. rotoZoomedCopy chooses between SDL_gfx and RotatedCopy by scale and
 * angle.
 */
#include "platform/SurfaceLayers.h"

#include "platform/AlphaBlitter.h"
#include "platform/PixelCopy.h"
#include "platform/RotatedCopy.h"
#include "platform/Surface.h"

#include <SDL.h>
#include <SDL_rotozoom.h>

namespace quillory {

void drawLayer(Surface& source, const Rect& sourceRect, Surface& target, int x, int y, LayerMode mode)
{
    SDL_Surface* from = source.surface();
    SDL_Surface* to = target.surface();
    if (!from || !to || sourceRect.isEmpty())
        return;
    const Uint32 flags = from->flags;
    const Uint8 alpha = from->format->alpha;
    if (mode == LayerMode::Copy) {
        SDL_SetAlpha(from, 0, 0);
        from->format->alpha = 255;
    } else {
        SDL_SetAlpha(from, SDL_SRCALPHA, 255);
        from->format->alpha = 255;
    }
    AlphaBlitter::blit(from, sourceRect, to, x, y);
    // SDL_SetAlpha brings back the flags, but the alpha field is then written by hand, since SDL
    // may not keep the value for a surface with an alpha channel.
    SDL_SetAlpha(from, flags & (SDL_SRCALPHA | SDL_RLEACCEL), alpha);
    from->format->alpha = alpha;
}

void clearSurface(Surface& target)
{
    if (SDL_Surface* surface = target.surface()) {
        if (!PixelCopy::clear(surface))
            SDL_FillRect(surface, nullptr, 0);
    }
}

// The scale test is written so that NaN is refused as well, as are factors above 16.
SDL_Surface* rotoZoomedCopy(const Surface& source, double angle, double xScale, double yScale)
{
    SDL_Surface* from = source.surface();
    if (!from)
        return nullptr;
    // A zero scale would leave a picture without pixels; SDL_gfx answers that with a
    // one-pixel surface, which is harmless, but a negative or absurd factor is refused.
    if (!(xScale > 0.0) || !(yScale > 0.0) || xScale > 16.0 || yScale > 16.0)
        return nullptr;
    if (xScale != 1.0 || yScale != 1.0)
        return rotozoomSurfaceXY(from, angle, xScale, yScale, SMOOTHING_ON);
    // RotatedCopy is tried at scale 1 only; if it declines or returns null, SDL_gfx does the
    // rotation.
    if (RotatedCopy::handles(from, angle)) {
        if (SDL_Surface* rotated = RotatedCopy::make(from, angle))
            return rotated;
    }
    return rotozoomSurface(from, angle, 1.0, SMOOTHING_ON);
}

}
