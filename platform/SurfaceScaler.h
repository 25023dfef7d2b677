#pragma once

struct SDL_Surface;

namespace quillory {

// Fills a scaled copy of one surface, in the manner of SDL_gfx's zoom: bilinear smoothing
// in 16.16 fixed point for 32-bit pixels, nearest pixel for 8-bit palette pixels.
class SurfaceScaler {
public:
    // Both surfaces 32 bits per pixel with the same channel order; every channel of each
    // target pixel is the blend of its four neighbours in the source.
    static bool smooth32(const SDL_Surface* source, SDL_Surface* target);
    // Both surfaces 8 bits per pixel; each target pixel takes the nearest source pixel.
    static bool nearest8(const SDL_Surface* source, SDL_Surface* target);
};

}
