/*
 * Reads from a block of memory as a stream, and presents that stream to SDL. toRWops() stores the
 * stream's pointer in the SDL_RWops, and the rw callbacks fetch it from there and forward each
 * call. Closing the SDL stream also deletes the MemoryStream, so make at most one SDL stream from
 * each and do not use the object afterwards.
 */
#include "platform/MemoryStream.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstring>

namespace quillory {

namespace {

DataStream* attachedStream(SDL_RWops* context)
{
    return context ? static_cast<DataStream*>(context->hidden.unknown.data1) : nullptr;
}

int rwSeek(SDL_RWops* context, int offset, int whence)
{
    DataStream* stream = attachedStream(context);
    if (!stream || stream->seek(offset, whence) != 0) {
        SDL_Error(SDL_EFSEEK);
        return -1;
    }
    // SDL expects the new position from a seek, whereas DataStream::seek() returns only 0 or an
    // error.
    return stream->tell();
}

int rwRead(SDL_RWops* context, void* destination, int size, int maxnum)
{
    DataStream* stream = attachedStream(context);
    return stream ? static_cast<int>(stream->read(destination, size, maxnum)) : 0;
}

int rwWrite(SDL_RWops* context, const void* source, int size, int num)
{
    DataStream* stream = attachedStream(context);
    return stream ? static_cast<int>(stream->write(source, size, num)) : 0;
}

int rwClose(SDL_RWops* context)
{
    // The SDL stream owns the data stream: both go together, the SDL stream first so that
    // nothing can reach the data stream through it once it is gone.
    if (DataStream* stream = attachedStream(context)) {
        SDL_FreeRW(context);
        stream->close();
    }
    return 0;
}

}

MemoryStream::MemoryStream(const uint8_t* data, int32_t size)
    : m_data(data)
    , m_size(size)
{
}

int MemoryStream::seek(int32_t offset, int whence)
{
    if (!m_data || m_size <= 0)
        return 1;
    // Computed in 64 bits so that a far offset clamps instead of wrapping around.
    int64_t target = 0;
    switch (whence) {
    case 0:
        target = offset;
        break;
    case 1:
        target = int64_t { m_position } + offset;
        break;
    case 2:
        target = int64_t { m_size } + offset;
        break;
    default:
        SDL_SetError("Unknown value for 'whence'");
        return 1;
    }
    // Seeking out of range succeeds at the nearest end: from position 4, an offset of -10 relative
    // to the position gives 0.
    m_position = static_cast<int32_t>(std::clamp<int64_t>(target, 0, m_size));
    return 0;
}

size_t MemoryStream::read(void* destination, int32_t itemSize, int32_t count)
{
    if (!destination || itemSize <= 0 || count <= 0 || !m_data || m_size == 0)
        return 0;
    // Only whole items are read: with 10 bytes left, an item size of 4 and a count of 5, two items
    // are copied and the last 2 bytes stay unread.
    int32_t items = std::min((m_size - m_position) / itemSize, count);
    if (items <= 0)
        return 0;
    // items * itemSize never exceeds the bytes left, so it cannot overflow.
    size_t bytes = static_cast<size_t>(items) * static_cast<size_t>(itemSize);
    std::memcpy(destination, m_data + m_position, bytes);
    m_position += static_cast<int32_t>(bytes);
    return static_cast<size_t>(items);
}

size_t MemoryStream::write(const void*, int32_t, int32_t)
{
    // Zero items written is how the stream refuses writes.
    return 0;
}

void MemoryStream::close()
{
    m_data = nullptr;
    m_size = 0;
    m_position = 0;
    // Nothing may touch the object after this, so it has to be the last statement.
    delete this;
}

SDL_RWops* MemoryStream::toRWops()
{
    // On a null result ownership has not moved, and the caller still has to close the stream.
    if (!m_data || m_size <= 0)
        return nullptr;
    SDL_RWops* context = SDL_AllocRW();
    if (!context)
        return nullptr;
    std::memset(context, 0, sizeof(*context));
    context->seek = rwSeek;
    context->read = rwRead;
    context->write = rwWrite;
    context->close = rwClose;
    context->hidden.unknown.data1 = this;
    return context;
}

}
