#pragma once

#include <cstdint>
#include <limits>
#include <optional>

struct SDL_RWops;

namespace quillory {

// The most pixels a picture of the data may have (4096 x 4096, 64 MiB once decoded). The
// largest picture the game ships is 760 x 456; a picture beyond the limit is treated as
// missing, so a small file that claims a huge picture cannot take the memory.
constexpr int64_t MaximumPicturePixels = int64_t { 4096 } * 4096;
// The window icon's own limit (256 x 256): the window system keeps a copy of it.
constexpr int64_t MaximumIconPixels = int64_t { 256 } * 256;

struct PictureSize {
    int64_t width { 0 };
    int64_t height { 0 };
    // Width times height; 0 when either is not positive. A header may claim 2^32 - 1 by
    // 2^32 - 1 pixels, beyond what 64 bits hold, so the product stops at the largest value.
    int64_t pixels() const
    {
        if (width <= 0 || height <= 0)
            return 0;
        if (width > std::numeric_limits<int64_t>::max() / height)
            return std::numeric_limits<int64_t>::max();
        return width * height;
    }
};

// The size a PNG, JPEG, GIF or BMP file says its picture has, read from its header without
// decoding it; nothing for other formats or a header that cannot be read. The stream is
// back where it was afterwards.
std::optional<PictureSize> readPictureSize(SDL_RWops* stream);

}
