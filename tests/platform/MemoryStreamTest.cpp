/*
 * Checks a read-only stream over a block of memory, used directly and through the SDL_RWops made
 * from it. Seeking clamps to the data, reading copies whole items and moves the position by just
 * those, and writing is refused. A stream ends through close(), which deletes it; closing the SDL
 * wrapper does this too, so a stream must be ended by one of the two, not both.
 */
#include "platform/MemoryStream.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace quillory;

namespace {

// Each byte equals its own offset, so a value read back tells where it came from.
const uint8_t Bytes[20] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 };

// Streams are made on the heap because close() deletes them; this ends one at scope exit.
struct StreamHolder {
    MemoryStream* stream;
    ~StreamHolder()
    {
        if (stream)
            stream->close();
    }
};

}

TEST(MemoryStream, SeekClampsAndRejectsUnknownWhence)
{
    // whence 0 counts from the start, 1 from the current position and 2 from the end. An offset
    // out of range still succeeds and stops at 0 or 20; an unknown whence returns 1 and leaves the
    // position at 5. 15 + 0x7FFFFFFF doesn't fit in 32 bits, so the sum must not wrap to a
    // negative position before it is clamped.
    struct Case {
        int32_t start;
        int32_t offset;
        int whence;
        int result;
        int32_t position;
    } cases[] = {
        { 5, -10, 0, 0, 0 },
        { 5, 7, 0, 0, 7 },
        { 5, 25, 0, 0, 20 },
        { 5, 3, 1, 0, 8 },
        { 5, -6, 1, 0, 0 },
        { 5, 5, 2, 0, 20 },
        { 5, -4, 2, 0, 16 },
        { 5, -30, 2, 0, 0 },
        { 15, 0x7FFFFFFF, 1, 0, 20 },
        { 5, -0x7FFFFFFF - 1, 1, 0, 0 },
        { 5, 0, 3, 1, 5 },
        { 5, 0, -1, 1, 5 },
    };
    for (const Case& c : cases) {
        MemoryStream* stream = new MemoryStream(Bytes, sizeof Bytes);
        StreamHolder holder { stream };
        ASSERT_EQ(stream->seek(c.start, 0), 0);
        // SDL keeps its last error until it is cleared, so a message from an earlier case would
        // show up in this one.
        SDL_ClearError();
        EXPECT_EQ(stream->seek(c.offset, c.whence), c.result)
            << "from " << c.start << " seek(" << c.offset << ", " << c.whence << ")";
        EXPECT_EQ(stream->tell(), c.position)
            << "from " << c.start << " seek(" << c.offset << ", " << c.whence << ")";
        std::string error = SDL_GetError();
        EXPECT_EQ(error == "Unknown value for 'whence'", c.result != 0);
    }
}

TEST(MemoryStream, ReadCopiesWholeItemsOnly)
{
    // Sizes and counts of 0 or less read nothing. With 2 bytes left, one item of 4 is not read in
    // part. The product of the two largest values overflows 32 bits and must not wrap to a size
    // that seems to fit.
    struct Case {
        int32_t start;
        int32_t itemSize;
        int32_t count;
        size_t items;
        int32_t position;
    } cases[] = {
        { 10, 4, 5, 2, 18 }, // 10 bytes left: two items, two bytes stay unread
        { 0, 1, 20, 20, 20 },
        { 0, 3, 2, 2, 6 },
        { 0, 1, 100, 20, 20 },
        { 18, 4, 1, 0, 18 },
        { 20, 1, 1, 0, 20 },
        { 0, 0, 5, 0, 0 },
        { 0, -1, 5, 0, 0 },
        { 0, 1, 0, 0, 0 },
        { 0, 1, -3, 0, 0 },
        { 0, 21, 1, 0, 0 },
        { 0, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0 },
    };
    for (const Case& c : cases) {
        MemoryStream* stream = new MemoryStream(Bytes, sizeof Bytes);
        StreamHolder holder { stream };
        stream->seek(c.start, 0);
        // 0xEE doesn't occur in the source, and 64 bytes leave room after the longest read of 20,
        // so the first byte after the copy can be checked.
        std::vector<uint8_t> out(64, 0xEE);
        size_t items = stream->read(out.data(), c.itemSize, c.count);
        EXPECT_EQ(items, c.items) << "at " << c.start << " read(" << c.itemSize << ", " << c.count << ")";
        EXPECT_EQ(stream->tell(), c.position);
        // Without the max, an item size of -1 would turn into a huge unsigned number.
        size_t copied = items * static_cast<size_t>(std::max(c.itemSize, 0));
        EXPECT_EQ(std::memcmp(out.data(), Bytes + c.start, copied), 0);
        EXPECT_EQ(out[copied], 0xEE) << "nothing is copied past the whole items";
    }
}

TEST(MemoryStream, EmptyOrNullStreamsRefuseEverything)
{
    uint8_t out[4] = {};
    // Null data, size 0 and a negative size are treated alike: even a seek to 0 fails, and no SDL
    // stream is made.
    for (auto [data, size] : { std::pair<const uint8_t*, int32_t> { nullptr, 10 }, { Bytes, 0 }, { Bytes, -5 } }) {
        MemoryStream* stream = new MemoryStream(data, size);
        StreamHolder holder { stream };
        EXPECT_NE(stream->seek(0, 0), 0);
        EXPECT_EQ(stream->read(out, 1, 4), 0u);
        EXPECT_EQ(stream->toRWops(), nullptr);
        EXPECT_EQ(stream->tell(), 0);
    }
    // With usable data but no destination, nothing is read and the position doesn't move.
    MemoryStream* stream = new MemoryStream(Bytes, sizeof Bytes);
    StreamHolder holder { stream };
    EXPECT_EQ(stream->read(nullptr, 1, 4), 0u);
    EXPECT_EQ(stream->tell(), 0);
}

TEST(MemoryStream, WriteChangesNothing)
{
    // The array is writable, so a write that got through would show as 9 in the first byte.
    uint8_t data[4] = { 1, 2, 3, 4 };
    const uint8_t source[4] = { 9, 9, 9, 9 };
    MemoryStream* stream = new MemoryStream(data, sizeof data);
    StreamHolder holder { stream };
    EXPECT_EQ(stream->write(source, 1, 4), 0u);
    EXPECT_EQ(stream->tell(), 0);
    EXPECT_EQ(data[0], 1);
}

namespace {

// Records its own release, so a test can see that closing the SDL stream ended it.
class ReleaseSpy : public MemoryStream {
public:
    ReleaseSpy(const uint8_t* data, int32_t size, bool& released)
        : MemoryStream(data, size)
        , m_released(released)
    {
    }
    ~ReleaseSpy() override { m_released = true; }

private:
    // Refers to a flag outside the object, because the object is already deleted when the test
    // looks at it.
    bool& m_released;
};

}

TEST(MemoryStream, RWopsReadsSeeksAndReleasesTheStream)
{
    bool released = false;
    // No StreamHolder here: SDL_RWclose deletes the stream, and a second close would use freed
    // memory.
    DataStream* stream = new ReleaseSpy(Bytes, sizeof Bytes, released);
    SDL_RWops* rw = stream->toRWops();
    ASSERT_NE(rw, nullptr);

    uint8_t out[8] = {};
    EXPECT_EQ(SDL_RWread(rw, out, 4, 2), 2);
    EXPECT_EQ(out[7], 7);
    // SDL expects the new position from a seek, 20 - 3 = 17, whereas the stream's own seek returns
    // 0 for success. The next seek, 17 + 100, is clamped to 20.
    EXPECT_EQ(SDL_RWseek(rw, -3, RW_SEEK_END), 17);
    EXPECT_EQ(SDL_RWtell(rw), 17);
    EXPECT_EQ(SDL_RWseek(rw, 100, RW_SEEK_CUR), 20);
    EXPECT_EQ(SDL_RWread(rw, out, 1, 8), 0);
    EXPECT_EQ(SDL_RWwrite(rw, out, 1, 8), 0);

    SDL_ClearError();
    EXPECT_EQ(SDL_RWseek(rw, 0, 7), -1);
    EXPECT_EQ(stream->tell(), 20) << "a failed seek keeps the position";
    EXPECT_STRNE(SDL_GetError(), "") << "a failed seek raises an SDL error";

    EXPECT_FALSE(released);
    EXPECT_EQ(SDL_RWclose(rw), 0);
    EXPECT_TRUE(released) << "closing the SDL stream closes the data stream";
}
