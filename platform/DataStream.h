#pragma once

#include <cstddef>
#include <cstdint>

struct SDL_RWops;

namespace quillory {

// A read-only stream over one data file.
class DataStream {
public:
    virtual ~DataStream() = default;

    // whence: 0 from the start, 1 from the current position, 2 from the end.
    // Returns 0 on success and non-zero on failure.
    virtual int seek(int32_t offset, int whence) = 0;
    virtual int32_t tell() const = 0;
    // Copies whole items only; returns how many were copied.
    virtual size_t read(void* destination, int32_t itemSize, int32_t count) = 0;
    virtual size_t write(const void* source, int32_t itemSize, int32_t count) = 0;
    // Releases the stream object itself: the caller no longer holds it afterwards.
    virtual void close() = 0;
    // A new SDL stream that reads through this one and takes it over (closing the SDL
    // stream closes this stream too), or null.
    virtual SDL_RWops* toRWops() = 0;
};

}
