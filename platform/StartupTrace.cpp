/*
 * Reports on the standard error stream when the first picture and the first picture with some
 * colour pass through traceFlip. Flags that live as long as the process remember what has been
 * printed, and once the second line is out the pixels are no longer scanned.
 */
#include "platform/StartupTrace.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace quillory {

namespace {

    void printNow(const char* what)
    {
        timespec now { };
        clock_gettime(CLOCK_REALTIME, &now);
        // The nanoseconds are padded to nine digits, so 5 seconds and 42 nanoseconds print as
        // 5.000000042 and not as 5.42.
        std::fprintf(stderr, "quillory: %s at %lld.%09ld\n", what, static_cast<long long>(now.tv_sec), now.tv_nsec);
    }

    bool traceWanted()
    {
        const char* wanted = std::getenv("QUILLORY_TRACE_STARTUP");
        return wanted && std::strcmp(wanted, "1") == 0;
    }

}

bool hasNonBlackPixel(SDL_Surface* surface)
{
    if (!surface || !surface->format || surface->w <= 0 || surface->h <= 0)
        return false;
    const SDL_PixelFormat& format = *surface->format;
    // The alpha mask is left out, so an opaque black pixel still counts as black.
    const Uint32 colour = format.Rmask | format.Gmask | format.Bmask;
    const int bytes = format.BytesPerPixel;
    if (bytes < 1 || bytes > 4)
        return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return false;
    bool found = false;
    for (int y = 0; y < surface->h && !found; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            // Copying just the pixel's own bytes keeps a 3-byte pixel at the end of the last row
            // from reading past the buffer.
            std::memcpy(&pixel, row + static_cast<size_t>(x) * bytes, static_cast<size_t>(bytes));
            // Palette and 8-bit formats have no masks: any index but 0 counts as a colour.
            if (colour ? (pixel & colour) != 0 : pixel != 0) {
                found = true;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return found;
}

void traceFlip(SDL_Surface* screen)
{
    static const bool wanted = traceWanted();
    static bool firstTraced = false;
    static bool nonBlackTraced = false;
    if (!wanted || nonBlackTraced)
        return;
    // The look at the pixels comes before the clock is read, so its cost counts against us.
    const bool nonBlack = hasNonBlackPixel(screen);
    // A first picture that already has colour prints both lines in the same call.
    if (!firstTraced) {
        firstTraced = true;
        printNow("first picture");
    }
    if (nonBlack) {
        nonBlackTraced = true;
        printNow("first non-black picture");
    }
}

}
