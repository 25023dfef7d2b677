#pragma once

struct SDL_Surface;
struct SDL_Rect;

namespace quillory {

// Copies of 24-bit pictures (the decoded JPEG tables and backdrops) onto 32-bit surfaces.
// SDL copies them one pixel at a time through its generic format conversion, which made the
// table picture the largest cost of a frame; this copy moves four pixels per step and puts
// exactly the bytes SDL's copy puts: the three colour bytes in the target's order, the
// target's alpha byte set to opaque, and the unused top byte of a target without alpha
// left as it was.
class OpaqueCopy {
public:
    // True when SDL would copy `source` onto `target` without blending and this copy gives
    // its bytes: a 24-bit source of whole-byte channels without per-surface alpha or colour
    // key, onto a 32-bit target of whole-byte channels whose alpha byte is either a channel
    // or its unused top byte.
    static bool handles(const SDL_Surface* source, const SDL_Surface* target);

    // Copies `from` of `source` to (x, y) of `target`; the rectangle must already be
    // clipped to both surfaces. False when the pixels could not be reached.
    static bool copy(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, int x, int y);
};

}
