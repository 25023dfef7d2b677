/*
 * Works out a picture's pixel size from its leading bytes. readPictureSize notes the stream
 * position, lets sizeFromHeader pick the format by its signature and then seeks back, so a decoder
 * can read the same stream afterwards. JPEG has no fixed place for the size, so jpegSize walks its
 * segments; the other formats have it at fixed offsets within the first 26 bytes.
 */
#include "platform/PictureSize.h"

#include <SDL/SDL.h>

#include <array>
#include <cstring>

namespace quillory {

namespace {

    uint32_t bigEndian(const uint8_t* p, int bytes)
    {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | p[i];
        return value;
    }

    uint32_t littleEndian(const uint8_t* p, int bytes)
    {
        uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | p[i];
        return value;
    }

    bool readExactly(SDL_RWops* stream, uint8_t* into, int size)
    {
        return SDL_RWread(stream, into, 1, size) == size;
    }

    // Walks the JPEG segments up to the first frame header, which holds the size. The walk
    // stops after a bounded number of segments, so a damaged file cannot keep it going.
    std::optional<PictureSize> jpegSize(SDL_RWops* stream)
    {
        for (int segments = 0; segments < 256; ++segments) {
            uint8_t marker[4];
            if (!readExactly(stream, marker, 4) || marker[0] != 0xFF)
                return std::nullopt;
            const uint8_t kind = marker[1];
            const uint32_t length = bigEndian(marker + 2, 2);
            if (length < 2)
                return std::nullopt;
            // C0 to CF are frame headers except C4, C8 and CC, which carry tables or are reserved.
            const bool frame = kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
            if (frame) {
                uint8_t header[5];
                if (!readExactly(stream, header, 5))
                    return std::nullopt;
                // The five bytes are sample precision, height, then width: after the precision, 01
                // C8 02 F8 is 456 high and 760 wide.
                return PictureSize { bigEndian(header + 3, 2), bigEndian(header + 1, 2) };
            }
            // The length counts its own two bytes, which are already read: a length of 16 leaves
            // 14 to skip.
            if (SDL_RWseek(stream, static_cast<int>(length) - 2, RW_SEEK_CUR) < 0)
                return std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<PictureSize> sizeFromHeader(SDL_RWops* stream)
    {
        std::array<uint8_t, 26> head {};
        if (!readExactly(stream, head.data(), 2))
            return std::nullopt;
        // Tested after two bytes because jpegSize must start right behind the FF D8 marker.
        if (head[0] == 0xFF && head[1] == 0xD8)
            return jpegSize(stream);
        if (!readExactly(stream, head.data() + 2, 24))
            return std::nullopt;
        if (std::memcmp(head.data(), "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(head.data() + 12, "IHDR", 4) == 0)
            return PictureSize { bigEndian(&head[16], 4), bigEndian(&head[20], 4) };
        if (std::memcmp(head.data(), "GIF8", 4) == 0)
            return PictureSize { littleEndian(&head[6], 2), littleEndian(&head[8], 2) };
        if (head[0] == 'B' && head[1] == 'M') {
            // The height is negative for pictures stored top row first.
            const auto height = static_cast<int32_t>(littleEndian(&head[22], 4));
            // Widened to 64 bits before negation, since the lowest 32-bit value has no positive
            // 32-bit counterpart; -456 gives 456.
            return PictureSize { static_cast<int32_t>(littleEndian(&head[18], 4)),
                height < 0 ? -static_cast<int64_t>(height) : height };
        }
        return std::nullopt;
    }

}

std::optional<PictureSize> readPictureSize(SDL_RWops* stream)
{
    if (!stream)
        return std::nullopt;
    const int start = SDL_RWtell(stream);
    if (start < 0)
        return std::nullopt;
    std::optional<PictureSize> size = sizeFromHeader(stream);
    SDL_RWseek(stream, start, RW_SEEK_SET);
    return size;
}

}
