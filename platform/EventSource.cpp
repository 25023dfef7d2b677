#include "platform/EventSource.h"

#include "platform/InputTranslator.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xlib.h>
#include <poll.h>

namespace quillory::eventSource {

namespace {

    // How far ahead in the queue a key's release is looked for.
    constexpr int ReleaseLookAhead = 64;

    bool releaseIsQueued(SDLKey key)
    {
        SDL_Event queued[ReleaseLookAhead];
        const int count = SDL_PeepEvents(queued, ReleaseLookAhead, SDL_PEEKEVENT, SDL_EVENTMASK(SDL_KEYUP));
        for (int i = 0; i < count; ++i) {
            if (queued[i].type == SDL_KEYUP && queued[i].key.keysym.sym == key)
                return true;
        }
        return false;
    }

    // SDL repeats the last key pressed for as long as it is held. When a key's press and
    // release reach it in one go, as a quick tap during a slow frame does, it starts the
    // repeat after the release and keeps it up until the key is released again: F11 would
    // switch the screen mode back and forth many times a second. A press of a key that SDL
    // knows to be up, and whose release is not waiting in the queue, is such a repeat.
    bool isStrayKeyRepeat(const SDL_Event& event)
    {
        if (event.type != SDL_KEYDOWN)
            return false;
        const SDLKey key = event.key.keysym.sym;
        int keyCount = 0;
        const Uint8* keys = SDL_GetKeyState(&keyCount);
        if (!keys || key <= 0 || key >= keyCount || keys[key])
            return false;
        return !releaseIsQueued(key);
    }

}

void pump()
{
    SDL_PumpEvents();
}

bool take(ShellEvent& event)
{
    SDL_Event sdlEvent;
    if (SDL_PeepEvents(&sdlEvent, 1, SDL_GETEVENT, SDL_ALLEVENTS) != 1)
        return false;
    if (isStrayKeyRepeat(sdlEvent)) {
        event = ShellEvent {};
        return true;
    }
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
