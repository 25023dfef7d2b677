#include "platform/Ticks.h"

#include <SDL.h>

#include <chrono>

namespace quillory {

uint32_t millisecondTicks()
{
    // Without SDL's timer (tools and tests run without it) a steady clock stands in, so
    // that seed 0 still gives a different deal each time.
    if (SDL_WasInit(SDL_INIT_TIMER))
        return SDL_GetTicks();
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}
