/*
 * Checks the width and height read from picture headers and the pixel count computed from them.
 * Fixture files are loaded into memory and wrapped in SDL streams, which the reader examines and
 * leaves at their old position.
 */
#include "platform/PictureSize.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using namespace quillory;

namespace {

std::vector<uint8_t> fixture(const std::string& name)
{
    std::ifstream file(std::string(QUILLORY_FIXTURES) + "/" + name, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// Takes the bytes by value because SDL_RWFromMem wants writable memory and reads it in place; the
// local copy outlives the stream.
std::optional<PictureSize> sizeOf(std::vector<uint8_t> bytes)
{
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL makes no stream over no bytes; the reader is then given none.
    std::optional<PictureSize> size = readPictureSize(stream);
    if (stream)
        SDL_RWclose(stream);
    return size;
}

}

TEST(PictureSize, HeadersOfTheDecodedFormatsGiveTheSize)
{
    struct Case {
        const char* fixture;
        int64_t width;
        int64_t height;
    };
    for (const Case& c : { Case { "images/card.png", 3, 2 }, Case { "images/photo.jpg", 4, 4 },
             Case { "reproducers/picture/huge.png", 4100, 4100 } }) {
        std::optional<PictureSize> size = sizeOf(fixture(c.fixture));
        ASSERT_TRUE(size) << c.fixture;
        EXPECT_EQ(size->width, c.width) << c.fixture;
        EXPECT_EQ(size->height, c.height) << c.fixture;
    }
}

// Headers can claim sizes whose product no 64-bit integer holds; the count stops at its end.
TEST(PictureSize, PixelCountsOfClaimedSizesNeverOverflow)
{
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    struct Case {
        PictureSize size;
        int64_t pixels;
    };
    // 4294967295 squared is just under 2^64, about twice the largest int64_t, so the count is
    // clamped. A zero or negative side gives 0 pixels.
    for (const Case& c : { Case { { 3, 2 }, 6 }, Case { { 0, 5 }, 0 }, Case { { -4, 5 }, 0 },
             Case { { 4294967295, 4294967295 }, largest }, Case { { largest, 2 }, largest } }) {
        EXPECT_EQ(c.size.pixels(), c.pixels) << c.size.width << " x " << c.size.height;
    }
    std::optional<PictureSize> claimed = sizeOf(fixture("reproducers/picture/largest-dimensions.png"));
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->pixels(), largest);
}

// A caller can therefore hand the same stream on to a decoder without seeking back.
TEST(PictureSize, TheStreamIsLeftWhereItWas)
{
    std::vector<uint8_t> bytes = fixture("images/photo.jpg");
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    ASSERT_TRUE(readPictureSize(stream));
    EXPECT_EQ(SDL_RWtell(stream), 0);
    SDL_RWclose(stream);
}

TEST(PictureSize, ShortOrForeignHeadersGiveNothing)
{
    std::vector<uint8_t> png = fixture("images/card.png");
    std::vector<uint8_t> jpeg = fixture("images/photo.jpg");
    // Twenty bytes of PNG end right after the width: 8 of signature, 4 of chunk length, 4 of chunk
    // type, 4 of width. A JPEG segment length counts its own two bytes, so 0 is impossible and
    // gives no way to step forward.
    const std::vector<std::vector<uint8_t>> cases {
        {},
        { 0x89, 'P', 'N', 'G' },
        std::vector<uint8_t>(png.begin(), png.begin() + 20),
        // A JPEG cut before its frame header, and one whose segments claim no length.
        std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 8),
        { 0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x00 },
        std::vector<uint8_t>(40, 'x'),
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_FALSE(sizeOf(cases[i])) << "case " << i;
}
