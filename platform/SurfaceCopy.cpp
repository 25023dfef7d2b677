#include "platform/SurfaceCopy.h"

#include "platform/AlphaBlitter.h"
#include "platform/Surface.h"

#include <SDL/SDL.h>

namespace quillory {

void copyWholeSurface(const Surface& source, Surface& target)
{
    if (!source.surface() || !target.surface())
        return;
    SDL_SetClipRect(target.surface(), nullptr);
    AlphaBlitter::blit(source.surface(), nullptr, target.surface(), nullptr);
}

void clearWholeSurface(Surface& surface)
{
    if (!surface.surface())
        return;
    SDL_SetClipRect(surface.surface(), nullptr);
    SDL_FillRect(surface.surface(), nullptr, 0);
}

}
