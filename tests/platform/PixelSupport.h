/*
 * Creates software surfaces that free themselves and reads or writes their pixels, either as raw
 * 32-bit values or as separate channels. The channel helpers take shifts and masks from the
 * surface's format, so one test colour works in both layouts below.
 */
#pragma once

// Small helpers for pixel checks on tiny surfaces.

#include <SDL/SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>

namespace quillory::test {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The program's own layout (red in the low byte) and the layout SDL's screen uses under
// X11 and the dummy driver (red at 0x00FF0000; the screen has no alpha, our test targets do).
struct Masks {
    uint32_t r, g, b, a;
};
constexpr Masks CanvasMasks { 0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0xFF000000u };
constexpr Masks ScreenMasks { 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u };

inline SurfacePtr makeSurface(int w, int h, const Masks& m = CanvasMasks)
{
    return SurfacePtr(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, m.r, m.g, m.b, m.a));
}

// Steps by pitch, since a row may be longer than w * 4 bytes, and uses memcpy to stay clear of
// alignment and aliasing rules. Coordinates are not checked, and the surface must have 4 bytes per
// pixel.
inline uint32_t pixelAt(const SDL_Surface* s, int x, int y)
{
    uint32_t p;
    std::memcpy(&p, static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
    return p;
}

inline void setPixel(SDL_Surface* s, int x, int y, uint32_t p)
{
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, &p, 4);
}

struct Rgba {
    int r { 0 }, g { 0 }, b { 0 }, a { 0 };
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Channels must lie in 0 to 255 or they spill into their neighbours. The colour 1, 2, 3, 4 packs
// to 0x04030201 with CanvasMasks and to 0x04010203 with ScreenMasks.
inline uint32_t pack(const SDL_Surface* s, const Rgba& c)
{
    const SDL_PixelFormat* f = s->format;
    return (uint32_t(c.r) << f->Rshift) | (uint32_t(c.g) << f->Gshift)
        | (uint32_t(c.b) << f->Bshift) | (uint32_t(c.a) << f->Ashift);
}

// Alpha comes back as 0 when the layout has no alpha mask, whatever the unused byte holds.
inline Rgba unpack(const SDL_Surface* s, uint32_t p)
{
    const SDL_PixelFormat* f = s->format;
    return { int((p & f->Rmask) >> f->Rshift), int((p & f->Gmask) >> f->Gshift),
        int((p & f->Bmask) >> f->Bshift), f->Amask ? int((p & f->Amask) >> f->Ashift) : 0 };
}

inline Rgba rgbaAt(const SDL_Surface* s, int x, int y)
{
    return unpack(s, pixelAt(s, x, y));
}

inline void fill(SDL_Surface* s, const Rgba& c)
{
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            setPixel(s, x, y, pack(s, c));
}

}
