#include "platform/EventSource.h"

#include "platform/InputTranslator.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xlib.h>
#include <poll.h>

namespace quillory::eventSource {

void pump()
{
    SDL_PumpEvents();
}

bool take(ShellEvent& event)
{
    SDL_Event sdlEvent;
    if (SDL_PeepEvents(&sdlEvent, 1, SDL_GETEVENT, SDL_ALLEVENTS) != 1)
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

void waitForInput(uint32_t milliseconds)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) {
        SDL_Delay(milliseconds);
        return;
    }
    // The pump before this wait emptied Xlib's own queue, so anything new arrives on the
    // connection; a signal also ends the wait.
    pollfd connection { ConnectionNumber(info.info.x11.display), POLLIN, 0 };
    poll(&connection, 1, static_cast<int>(milliseconds));
}

}
