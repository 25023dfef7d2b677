#pragma once

struct SDL_Surface;
struct SDL_Rect;

namespace quillory {

// Copies of 24-bit pictures (the decoded JPEG tables and backdrops) onto 32-bit surfaces,
// opaque or fading in with a per-surface alpha. SDL converts them one pixel at a time
// through its generic format loops, which made the table picture the largest cost of a
// frame; these loops handle four pixels per step and put exactly the bytes SDL puts:
// - opaque: the three colour bytes in the target's order, the target's alpha byte set to
//   opaque, and the unused top byte of a target without alpha left as it was;
// - per-surface alpha A from 1 to 254: each colour channel d becomes d + (s - d) * A / 255
//   (the division truncating towards zero), the target's alpha byte is kept, and the unused
//   byte of a target without alpha becomes 0.
class RgbPictureBlitter {
public:
    // True when SDL would copy or fade `source` onto `target` and these loops give its
    // bytes: a 24-bit source of whole-byte channels without colour key, either without
    // per-surface alpha or with one from 1 to 254, onto a different 32-bit target of
    // whole-byte channels.
    static bool handles(const SDL_Surface* source, const SDL_Surface* target);

    // Copies `from` of `source` to (x, y) of `target`; the rectangle must already be
    // clipped to both surfaces. False when `handles` is false or the pixels could not be
    // reached.
    static bool copy(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, int x, int y);
};

}
