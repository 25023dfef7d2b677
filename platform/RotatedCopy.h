#pragma once

struct SDL_Surface;

namespace quillory {

// Rotated copies of 32-bit pictures at scale 1 with smoothing, made pixel for pixel as
// SDL_gfx's rotozoomSurface makes them (the same size, the same interpolated bytes, the
// same settings on the result) but with the four channels of a pixel interpolated at once.
// Cards lying at an angle are rotated every time their picture is composed, so this is
// where installing a level spends most of its time.
class RotatedCopy {
public:
    // Which inner loop makes the pixels: the widest the processor offers, or the plain one
    // every processor runs (tests compare both with SDL_gfx).
    enum class Loop { Fastest, Plain };

    // True when make() takes the rotation over: a 32-bit source without a colour key, at
    // most 2048 pixels a side, and an angle SDL_gfx really rotates by (more than 0.001
    // degrees either way).
    static bool handles(const SDL_Surface* source, double angle);

    // The copy of `source` turned counter-clockwise by `angle` degrees, or null when the
    // rotation is not one that handles() accepts or no surface could be made. The caller
    // owns the result.
    static SDL_Surface* make(SDL_Surface* source, double angle, Loop loop = Loop::Fastest);
};

}
