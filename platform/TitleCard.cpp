#include "platform/TitleCard.h"

#include "platform/Surface.h"

#include <SDL.h>
#include <SDL_gfxPrimitives.h>
#include <SDL_rotozoom.h>

namespace quillory {

namespace {

// SDL_gfx's built-in letters are 8 by 8 pixels; they are drawn small and then enlarged.
constexpr int GlyphSize = 8;
constexpr int Enlargement = 6;

}

void drawTitleCard(Surface& target, const std::string& text)
{
    SDL_Surface* screen = target.surface();
    if (!screen)
        return;
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));

    const int width = static_cast<int>(text.size()) * GlyphSize;
    if (width == 0)
        return;
    SDL_Surface* letters = SDL_CreateRGBSurface(SDL_SWSURFACE, width, GlyphSize, 32,
        0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
    if (!letters)
        return;
    SDL_FillRect(letters, nullptr, 0);
    stringRGBA(letters, 0, 0, text.c_str(), 230, 200, 120, 255);
    SDL_Surface* large = zoomSurface(letters, Enlargement, Enlargement, SMOOTHING_OFF);
    SDL_FreeSurface(letters);
    if (!large)
        return;
    // The letters are copied as they are: the screen below is already black.
    SDL_SetAlpha(large, 0, 255);
    SDL_Rect place;
    place.x = static_cast<Sint16>((screen->w - large->w) / 2);
    place.y = static_cast<Sint16>((screen->h - large->h) / 2);
    SDL_BlitSurface(large, nullptr, screen, &place);
    SDL_FreeSurface(large);
}

}
