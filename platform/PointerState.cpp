/*
 * Copies SDL's mouse position and button mask, asking first whether video is initialised so that
 * SDL_GetMouseState is not called before then.
 */
#include "platform/PointerState.h"

#include <SDL.h>

namespace quillory {

PointerState readPointerState()
{
    PointerState state;
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return state;
    int x = 0;
    int y = 0;
    Uint8 buttons = SDL_GetMouseState(&x, &y);
    state.x = x;
    state.y = y;
    state.buttons = static_cast<uint8_t>(buttons);
    return state;
}

}
