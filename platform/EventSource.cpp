#include "platform/EventSource.h"

#include "platform/InputTranslator.h"

#include <SDL.h>

namespace quillory::eventSource {

bool poll(ShellEvent& event)
{
    SDL_Event sdlEvent;
    if (SDL_PollEvent(&sdlEvent) != 1)
        return false;
    event = translateEvent(sdlEvent);
    return true;
}

uint32_t ticks()
{
    return SDL_GetTicks();
}

void sleepFor(uint32_t milliseconds)
{
    SDL_Delay(milliseconds);
}

}
