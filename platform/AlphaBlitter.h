#pragma once

#include "platform/Rect.h"

struct SDL_Surface;
struct SDL_Rect;

namespace quillory {

// Copies one surface onto another. A 32-bit source with an alpha channel and per-surface
// alpha switched on is blended by the game's own rules: the per-surface alpha scales the
// pixel alpha, and the target keeps the larger of the two alpha values, so that an element
// drawn onto a transparent canvas leaves its coverage there. Every other copy is SDL's.
class AlphaBlitter {
public:
    // The same contract as SDL_UpperBlit: `sourceRect` null means the whole source,
    // `targetRect` null means the target's top-left corner; both are clipped as SDL clips
    // them, and `targetRect` receives the area written. 0 on success, -1 on failure.
    static int blit(SDL_Surface* source, const SDL_Rect* sourceRect, SDL_Surface* target,
        SDL_Rect* targetRect);

    // Copies `sourceRect` of `source` to (x, y) of `target`, clipping in 64-bit arithmetic
    // first so that positions beyond SDL's 16-bit rectangle fields never wrap around and
    // sums of far-off positions and sizes cannot overflow.
    static int blit(SDL_Surface* source, const Rect& sourceRect, SDL_Surface* target, int x, int y);

    // True when a copy from `source` to `target` follows the game's blend rules rather
    // than SDL's own blitters.
    static bool blendsOwnWay(const SDL_Surface* source, const SDL_Surface* target);
};

}
