#pragma once

struct SDL_Surface;
struct SDL_Rect;

namespace quillory {

// Plain copies and clears of 32-bit pixels. SDL's own loops for these write with stores
// that bypass the processor's cache, which makes them slow for the small pictures the game
// composes and reads back at once (a card face, a turned card); the C library's copy and
// fill put exactly the same bytes in the same places, only faster.
class PixelCopy {
public:
    // True when SDL would copy `source` onto `target` byte for byte: two different 32-bit
    // surfaces with the same channel masks, the source without per-surface alpha and
    // without a colour key.
    static bool isPlainCopy(const SDL_Surface* source, const SDL_Surface* target);

    // Copies `from` of `source` to (x, y) of `target`; the rectangle must already be
    // clipped to both surfaces. False when the pixels could not be reached.
    static bool copy(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, int x, int y);

    // Fills the clip rectangle of a 32-bit surface with zero bytes, as SDL_FillRect with
    // colour 0 and no rectangle does. False (nothing written) for other depths.
    static bool clear(SDL_Surface* surface);
};

}
