/*
 * Builds the whole picture file in memory and then writes it out at once. writePng turns the rows
 * into a zlib stream and passes header, data and end to putChunk, which frames each with length,
 * type and checksum through putBigEndian and pngCrc.
 */
#pragma once

// Writes small RGBA pictures as PNG files (uncompressed deflate blocks), so that tests can
// put textures with alpha into a folder library without committing binary files.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace quillory::test {

struct Pixel {
    uint8_t r, g, b, a;
};

// CRC-32 bit by bit: 0u - (crc & 1u) is all ones when the low bit is set, which applies the
// polynomial without a branch. The result is not inverted yet; putChunk does that.
inline uint32_t pngCrc(const uint8_t* data, size_t size, uint32_t crc = 0xFFFFFFFFu)
{
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

inline void putBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

// The length counts the body alone, while the checksum covers type and body. `type` needs at least
// four characters.
inline void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body)
{
    putBigEndian(out, uint32_t(body.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBigEndian(out, pngCrc(typed.data(), typed.size()) ^ 0xFFFFFFFFu);
}

// `pixels` holds `width` * `height` entries, row by row.
inline bool writePng(const std::string& path, int width, int height, const std::vector<Pixel>& pixels)
{
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        // Each row starts with its filter type; 0 means unfiltered.
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const Pixel& p = pixels[size_t(y) * size_t(width) + size_t(x)];
            raw.insert(raw.end(), { p.r, p.g, p.b, p.a });
        }
    }
    std::vector<uint8_t> zlib { 0x78, 0x01 };
    size_t at = 0;
    // A stored block holds at most 65535 bytes, so 70000 bytes make one of 65535 and a last one of
    // 4465. The body runs once even for no data, because the stream needs a final block.
    do {
        size_t block = std::min<size_t>(65535, raw.size() - at);
        bool last = at + block == raw.size();
        zlib.push_back(last ? 1 : 0);
        zlib.push_back(uint8_t(block));
        zlib.push_back(uint8_t(block >> 8));
        // The length is followed by its complement, low byte first.
        zlib.push_back(uint8_t(~block));
        zlib.push_back(uint8_t(~block >> 8));
        zlib.insert(zlib.end(), raw.begin() + long(at), raw.begin() + long(at + block));
        at += block;
    } while (at < raw.size());
    // Adler-32 is taken over the uncompressed rows, not over the blocks.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(zlib, (b << 16) | a);

    std::vector<uint8_t> file { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    std::vector<uint8_t> header;
    putBigEndian(header, uint32_t(width));
    putBigEndian(header, uint32_t(height));
    // 8 bits per channel, colour type 6 (RGBA), then standard compression and filtering, and no
    // interlacing.
    header.insert(header.end(), { 8, 6, 0, 0, 0 });
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", zlib);
    putChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return bool(out);
}

// A picture of one colour.
inline bool writeSolidPng(const std::string& path, int width, int height, Pixel colour)
{
    return writePng(path, width, height, std::vector<Pixel>(size_t(width) * size_t(height), colour));
}

}
