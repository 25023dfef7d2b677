/*
 * Turns an SDL surface into PNG bytes in memory and, for writePng, hands them to
 * writeFileAtomically. encodePng first copies the pixels to packed RGB, under a lock if the
 * surface needs one, then lets libpng compress that copy while appendBytes collects the output in
 * a vector. An empty vector stands for failure, which writePng passes on as false.
 */
#include "platform/PngWriter.h"

#include "platform/AtomicFile.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>

namespace quillory {

namespace {

// libpng calls this for each piece of output; the io pointer is the vector given to
// png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Given in place of null, for which libpng would use its own flush that treats the io pointer as a
// FILE.
void flushNothing(png_structp) { }

// Reads the surface's pixels, whatever its format, as rows of red, green and blue bytes.
std::vector<uint8_t> readRgbRows(SDL_Surface* surface)
{
    std::vector<uint8_t> rgb(static_cast<size_t>(surface->w) * surface->h * 3);
    const int bytesPerPixel = surface->format->BytesPerPixel;
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    size_t out = 0;
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* row = pixels + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            const uint8_t* p = row + static_cast<size_t>(x) * bytesPerPixel;
            Uint32 value = 0;
            switch (bytesPerPixel) {
            case 1: value = *p; break;
            case 2: value = *reinterpret_cast<const Uint16*>(p); break;
            // Assembled byte by byte, lowest first, because no integer type is three bytes wide.
            case 3: value = static_cast<Uint32>(p[0]) | (static_cast<Uint32>(p[1]) << 8) | (static_cast<Uint32>(p[2]) << 16); break;
            default: value = *reinterpret_cast<const Uint32*>(p); break;
            }
            // Goes through the surface's format, so palette indexes and channels narrower than 8
            // bits come out as full bytes; alpha is dropped.
            SDL_GetRGB(value, surface->format, &rgb[out], &rgb[out + 1], &rgb[out + 2]);
            out += 3;
        }
    }
    return rgb;
}

}

std::vector<uint8_t> encodePng(SDL_Surface* surface)
{
    if (!surface || surface->w <= 0 || surface->h <= 0 || !surface->format)
        return {};
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return {};
    std::vector<uint8_t> rgb = surface->pixels ? readRgbRows(surface) : std::vector<uint8_t> {};
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    if (rgb.empty())
        return {};

    std::vector<uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // libpng reports errors by jumping back here; nothing with a destructor is created
    // between this point and the end of the encoding.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &file, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
        PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows in rgb have no padding: for a width of 760 the stride is 2280 and row 2 starts at byte
    // 4560.
    const size_t stride = static_cast<size_t>(surface->w) * 3;
    for (int y = 0; y < surface->h; ++y)
        png_write_row(png, rgb.data() + stride * static_cast<size_t>(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

bool writePng(SDL_Surface* surface, const std::string& path)
{
    std::vector<uint8_t> file = encodePng(surface);
    // Returning here leaves any existing file at the path as it was.
    if (file.empty())
        return false;
    return writeFileAtomically(path, file.data(), file.size());
}

}
