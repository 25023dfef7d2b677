#pragma once

#include "platform/DataStream.h"

#include <cstdint>

namespace quillory {

// A read-only stream over a byte range that it does not own, such as a data file's bytes
// inside the resource library. Made on the heap: close() deletes it.
class MemoryStream : public DataStream {
public:
    MemoryStream(const uint8_t* data, int32_t size);

    int seek(int32_t offset, int whence) override;
    int32_t tell() const override { return m_position; }
    size_t read(void* destination, int32_t itemSize, int32_t count) override;
    size_t write(const void* source, int32_t itemSize, int32_t count) override;
    void close() override;
    SDL_RWops* toRWops() override;

    const uint8_t* data() const { return m_data; }
    int32_t size() const { return m_size; }

private:
    const uint8_t* m_data { nullptr };
    int32_t m_size { 0 };
    int32_t m_position { 0 };
};

}
