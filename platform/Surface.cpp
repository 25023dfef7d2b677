#include "platform/Surface.h"

#include "platform/PixelAccess.h"
#include "platform/SurfaceScaler.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quillory {

namespace {

constexpr uint32_t RedMask = 0x000000FFu;
constexpr uint32_t GreenMask = 0x0000FF00u;
constexpr uint32_t BlueMask = 0x00FF0000u;
constexpr uint32_t AlphaMask = 0xFF000000u;

// SDL's surfaces cannot be wider or taller than this; larger sizes are refused early so
// that no size computation overflows.
constexpr int LargestSide = 16383;

bool isCanvasFormat(const SDL_PixelFormat* format)
{
    return format->BitsPerPixel == 32 && format->Rmask == RedMask && format->Gmask == GreenMask
        && format->Bmask == BlueMask && format->Amask == AlphaMask;
}

// The side of a scaled copy: the old side times the factor, truncated, at least 1. Factors
// below 0.001 (and factors that are not numbers) count as 0.001.
int scaledSide(int side, double factor)
{
    if (!(factor >= 0.001))
        factor = 0.001;
    double scaled = std::floor(side * factor);
    if (scaled > LargestSide)
        return LargestSide + 1;
    return std::max(1, static_cast<int>(scaled));
}

}

Surface::Surface(SDL_Surface* surface)
    : Resource(Kind)
    , m_surface(surface)
{
}

Surface::~Surface()
{
    release();
}

void Surface::share(const Surface& other)
{
    other.decodePending();
    // Counting the new reference before giving up the old one keeps a surface alive when
    // both already hold the same one.
    SDL_Surface* surface = other.m_surface;
    if (surface)
        ++surface->refcount;
    release();
    m_surface = surface;
}

SDL_Surface* Surface::detach()
{
    decodePending();
    // The reference this Surface held passes to the caller unchanged: counting it down here
    // as well would let a later SDL_FreeSurface free a surface that others still share.
    SDL_Surface* surface = m_surface;
    m_surface = nullptr;
    return surface;
}

void Surface::replace(SDL_Surface* surface)
{
    release();
    m_surface = surface;
}

void Surface::release()
{
    m_pendingImage.clear();
    if (m_surface)
        SDL_FreeSurface(m_surface);
    m_surface = nullptr;
}

SDL_Surface* Surface::surface() const
{
    decodePending();
    return m_surface;
}

int Surface::width() const
{
    if (const std::optional<PictureSize> size = pendingSize())
        return static_cast<int>(size->width);
    decodePending();
    return m_surface ? m_surface->w : 0;
}

int Surface::height() const
{
    if (const std::optional<PictureSize> size = pendingSize())
        return static_cast<int>(size->height);
    decodePending();
    return m_surface ? m_surface->h : 0;
}

void Surface::resize(int width, int height, ResizeMode mode)
{
    decodePending();
    if (width <= 0 || height <= 0)
        return;
    if (!m_surface) {
        m_surface = createCanvas(width, height);
        return;
    }
    if (width == m_surface->w && height == m_surface->h)
        return;
    if (mode == ResizeMode::Scale) {
        if (SDL_Surface* scaled = scaledTo(m_surface, width, height))
            replace(scaled);
        return;
    }
    if (mode != ResizeMode::Crop)
        return;
    SDL_Surface* canvas = createCanvas(width, height);
    if (!canvas)
        return;
    copyExact(m_surface, canvas);
    replace(canvas);
    switchAlphaOff();
}

void Surface::setAlpha(int value)
{
    decodePending();
    if (!m_surface)
        return;
    Uint8 alpha = static_cast<Uint8>(std::clamp(value, 0, 255));
    // A picture without an alpha channel at full opacity draws exactly as an opaque copy;
    // with the blend switched off SDL copies it instead of blending every pixel, which is
    // what a faded-in table picture costs under every moving card otherwise.
    if (alpha == 255 && m_surface->format->Amask == 0) {
        switchAlphaOff();
        return;
    }
    SDL_SetAlpha(m_surface, SDL_SRCALPHA, alpha);
    // SDL leaves the format's alpha at 255 for surfaces with an alpha channel, because its
    // own blitters ignore it there; the game's blitter reads it from the format.
    m_surface->format->alpha = alpha;
}

void Surface::switchAlphaOff()
{
    decodePending();
    if (!m_surface)
        return;
    SDL_SetAlpha(m_surface, 0, 0);
    m_surface->format->alpha = 255;
}

bool Surface::hasAlpha(int value) const
{
    decodePending();
    if (!m_surface)
        return false;
    const Uint8 alpha = static_cast<Uint8>(std::clamp(value, 0, 255));
    // setAlpha switches the blend off for an opaque picture at full alpha.
    if (alpha == 255 && m_surface->format->Amask == 0)
        return (m_surface->flags & SDL_SRCALPHA) == 0 && m_surface->format->alpha == 255;
    return (m_surface->flags & SDL_SRCALPHA) != 0 && m_surface->format->alpha == alpha;
}

bool Surface::isShared() const
{
    decodePending();
    return m_surface && m_surface->refcount > 1;
}

void Surface::makeUnique()
{
    decodePending();
    if (!m_surface || m_surface->refcount <= 1)
        return;
    SDL_Surface* source = m_surface;
    const SDL_PixelFormat* format = source->format;
    SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, source->w, source->h, format->BitsPerPixel,
        format->Rmask, format->Gmask, format->Bmask, format->Amask);
    if (!copy)
        return;
    if (format->palette && copy->format->palette)
        SDL_SetColors(copy, format->palette->colors, 0, format->palette->ncolors);
    {
        PixelAccess in(source);
        PixelAccess out(copy);
        if (!in.ready() || !out.ready()) {
            SDL_FreeSurface(copy);
            return;
        }
        const size_t rowBytes = static_cast<size_t>(source->w) * format->BytesPerPixel;
        for (int y = 0; y < source->h; ++y) {
            std::memcpy(static_cast<uint8_t*>(copy->pixels) + y * copy->pitch,
                static_cast<const uint8_t*>(source->pixels) + y * source->pitch, rowBytes);
        }
    }
    if (source->flags & SDL_SRCCOLORKEY)
        SDL_SetColorKey(copy, source->flags & (SDL_SRCCOLORKEY | SDL_RLEACCEL), format->colorkey);
    SDL_SetAlpha(copy, source->flags & (SDL_SRCALPHA | SDL_RLEACCEL), format->alpha);
    copy->format->alpha = format->alpha;
    replace(copy);
}

uint8_t Surface::channelAt(int x, int y, int channel) const
{
    decodePending();
    if (!m_surface || channel < 0 || channel > 3 || x < 0 || y < 0 || x >= m_surface->w
        || y >= m_surface->h)
        return 0;
    PixelAccess access(m_surface);
    if (!access.ready())
        return 0;
    const int bytes = m_surface->format->BytesPerPixel;
    const uint8_t* at = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch
        + x * bytes;
    uint32_t pixel = 0;
    switch (bytes) {
    case 1:
        pixel = at[0];
        break;
    case 2: {
        uint16_t value;
        std::memcpy(&value, at, sizeof value);
        pixel = value;
        break;
    }
    case 3:
        pixel = at[0] + 256u * at[1] + 65536u * at[2];
        break;
    case 4:
        std::memcpy(&pixel, at, sizeof pixel);
        break;
    default:
        return 0;
    }
    Uint8 rgba[4] { 0, 0, 0, 0 };
    SDL_GetRGBA(pixel, m_surface->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
    return rgba[channel];
}

SDL_Surface* Surface::createCanvas(int width, int height)
{
    if (width <= 0 || height <= 0 || width > LargestSide || height > LargestSide)
        return nullptr;
    return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, RedMask, GreenMask, BlueMask,
        AlphaMask);
}

SDL_Surface* Surface::scaledCopy(SDL_Surface* source, double factorX, double factorY)
{
    if (!source || source->w <= 0 || source->h <= 0)
        return nullptr;
    return scaledTo(source, scaledSide(source->w, factorX), scaledSide(source->h, factorY));
}

SDL_Surface* Surface::scaledTo(SDL_Surface* source, int width, int height)
{
    if (!source || width <= 0 || height <= 0 || width > LargestSide || height > LargestSide)
        return nullptr;
    const int bits = source->format->BitsPerPixel;
    if (bits == 8) {
        SDL_Surface* result = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 8, 0, 0, 0, 0);
        if (!result)
            return nullptr;
        if (const SDL_Palette* palette = source->format->palette)
            SDL_SetColors(result, palette->colors, 0, palette->ncolors);
        {
            PixelAccess in(source);
            PixelAccess out(result);
            if (in.ready() && out.ready())
                SurfaceScaler::nearest8(source, result);
        }
        // Only a source that has a colour key passes one on; giving every copy the key
        // value 0 would make palette entry 0 transparent in pictures that never asked.
        if (source->flags & SDL_SRCCOLORKEY)
            SDL_SetColorKey(result, SDL_SRCCOLORKEY | SDL_RLEACCEL, source->format->colorkey);
        return result;
    }

    // Other depths are first copied into the program's own format; that copy is freed
    // again once the scaled one is made.
    SDL_Surface* converted = nullptr;
    SDL_Surface* input = source;
    if (bits != 32) {
        converted = createCanvas(source->w, source->h);
        if (!converted)
            return nullptr;
        copyExact(source, converted);
        input = converted;
    }
    const SDL_PixelFormat* format = input->format;
    SDL_Surface* result = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, format->Rmask,
        format->Gmask, format->Bmask, format->Amask);
    if (result) {
        PixelAccess in(input);
        PixelAccess out(result);
        if (in.ready() && out.ready())
            SurfaceScaler::smooth32(input, result);
    }
    if (converted)
        SDL_FreeSurface(converted);
    if (result) {
        SDL_SetAlpha(result, SDL_SRCALPHA, 255);
        result->format->alpha = 255;
    }
    return result;
}

void Surface::copyExact(SDL_Surface* source, SDL_Surface* target)
{
    const int width = std::min(source->w, target->w);
    const int height = std::min(source->h, target->h);
    if (width <= 0 || height <= 0)
        return;
    if (isCanvasFormat(source->format) && isCanvasFormat(target->format)) {
        PixelAccess in(source);
        PixelAccess out(target);
        if (!in.ready() || !out.ready())
            return;
        for (int y = 0; y < height; ++y) {
            std::memcpy(static_cast<uint8_t*>(target->pixels) + y * target->pitch,
                static_cast<const uint8_t*>(source->pixels) + y * source->pitch,
                static_cast<size_t>(width) * 4);
        }
        return;
    }
    // Any other format goes through SDL's converting copy with blending and the colour key
    // switched off, then gets its settings back, since other holders may share it.
    const Uint32 flags = source->flags;
    const Uint8 alpha = source->format->alpha;
    const Uint32 key = source->format->colorkey;
    SDL_SetAlpha(source, 0, 0);
    SDL_SetColorKey(source, 0, 0);
    SDL_SetAlpha(target, 0, 0);
    SDL_BlitSurface(source, nullptr, target, nullptr);
    if (flags & SDL_SRCCOLORKEY)
        SDL_SetColorKey(source, flags & (SDL_SRCCOLORKEY | SDL_RLEACCEL), key);
    if (flags & SDL_SRCALPHA)
        SDL_SetAlpha(source, flags & (SDL_SRCALPHA | SDL_RLEACCEL), alpha);
    source->format->alpha = alpha;
}

}
