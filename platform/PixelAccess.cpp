/*
 * Records whether the constructor took a lock, so the destructor unlocks only then; pixels are
 * checked after locking, when SDL has set them.
 */
#include "platform/PixelAccess.h"

#include <SDL/SDL.h>

namespace quillory {

PixelAccess::PixelAccess(SDL_Surface* surface)
    : m_surface(surface)
{
    if (!m_surface)
        return;
    if (SDL_MUSTLOCK(m_surface)) {
        m_locked = SDL_LockSurface(m_surface) == 0;
        if (!m_locked)
            return;
    }
    m_ready = m_surface->pixels != nullptr;
}

PixelAccess::~PixelAccess()
{
    if (m_locked)
        SDL_UnlockSurface(m_surface);
}

}
