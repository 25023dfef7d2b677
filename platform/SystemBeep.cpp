#include "platform/SystemBeep.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstring>

namespace quillory {

void playSystemBeep()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_SysWMinfo info;
    std::memset(&info, 0, sizeof info);
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return;
    Display* display = info.info.x11.display;
    // The window manager's lock keeps the bell from crossing the video driver's own calls.
    if (info.info.x11.lock_func)
        info.info.x11.lock_func();
    XBell(display, 0);
    XFlush(display);
    if (info.info.x11.unlock_func)
        info.info.x11.unlock_func();
}

}
