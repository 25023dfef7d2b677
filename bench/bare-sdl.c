/* The yardstick for the whole-program figures: a bare SDL 1.2 program that opens an
 * 800x600 window, draws one picture file into it and then waits for events until it is
 * closed or signalled. With QUILLORY_TRACE_STARTUP=1 it prints the same start-up lines as
 * the game ("first picture at", "first non-black picture at"), judged the same way: by the
 * pixels that were flipped to the display.
 * Usage: quillory-bare-sdl PICTURE */
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void printNow(const char* what)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    fprintf(stderr, "quillory: %s at %lld.%09ld\n", what, (long long)now.tv_sec, now.tv_nsec);
}

static int hasColour(SDL_Surface* surface)
{
    Uint32 mask = surface->format->Rmask | surface->format->Gmask | surface->format->Bmask;
    int found = 0;
    int x, y;
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    for (y = 0; y < surface->h && !found; ++y) {
        const Uint32* row = (const Uint32*)((const Uint8*)surface->pixels + y * surface->pitch);
        for (x = 0; x < surface->w; ++x) {
            if (row[x] & mask) {
                found = 1;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return found;
}

int main(int argc, char** argv)
{
    const char* trace = getenv("QUILLORY_TRACE_STARTUP");
    int tracing = trace && strcmp(trace, "1") == 0;
    SDL_Surface* screen;
    SDL_Surface* picture;
    SDL_Event event;

    if (argc < 2) {
        fputs("usage: quillory-bare-sdl PICTURE\n", stderr);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "quillory-bare-sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_WM_SetCaption("bare SDL", "bare SDL");
    screen = SDL_SetVideoMode(800, 600, 32, 0);
    if (!screen) {
        fprintf(stderr, "quillory-bare-sdl: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    picture = IMG_Load(argv[1]);
    if (picture) {
        SDL_BlitSurface(picture, NULL, screen, NULL);
        SDL_FreeSurface(picture);
    }
    SDL_Flip(screen);
    if (tracing) {
        int colour = hasColour(screen);
        printNow("first picture");
        if (colour)
            printNow("first non-black picture");
    }
    /* SDL turns SIGTERM and SIGINT into SDL_QUIT. */
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT)
            break;
        if (event.type == SDL_VIDEOEXPOSE)
            SDL_Flip(screen);
    }
    SDL_Quit();
    return 0;
}
