#pragma once

#include <cstdint>

struct SDL_Surface;

namespace quillory {

// A filled box blended over a 32-bit surface, pixel for pixel what SDL_gfx's boxRGBA gives
// for an alpha below 255, but four pixels at a time: the darkening frames behind dialogs
// and the black of the screen fades cover the whole canvas every frame they are drawn.
//
// Each colour channel becomes d + (((c - d) * alpha) >> 8). A surface with an alpha
// channel keeps its own alpha with SDL_gfx's adjusted box alpha added by a bitwise or; on a
// surface without one the spare byte becomes 0, as SDL_gfx leaves it.
//
// The corners are inclusive, as boxRGBA takes them, and the surface's clip rectangle cuts
// the box. False when the surface is not one this fill knows (not 32 bits, channels that
// are not whole bytes), for an alpha of 255 (a plain fill) and for a box that the clip
// leaves one pixel wide or high (SDL_gfx draws it as a line): the caller then leaves it
// to SDL_gfx.
bool fillBlendedBox(SDL_Surface* surface, int32_t left, int32_t top, int32_t right, int32_t bottom,
    uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);

}
