/*
 * Reads a complete file into a byte vector, from disk or from the resource library depending only
 * on the form of the name. Both readers return the whole content or nothing, and readDataFile
 * turns a failed allocation in either of them into nothing as well.
 */
#include "platform/DataFile.h"

#include "platform/DataStream.h"
#include "platform/ResourceLibrary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>

namespace quillory {

namespace {

bool isDiskPath(const std::string& name)
{
    // So "/tmp/a" and "c:a" go to disk, while "sounds/a" goes to the library.
    return (!name.empty() && name[0] == '/') || name.find(':') != std::string::npos;
}

std::optional<std::vector<uint8_t>> readDisk(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::vector<uint8_t>> result;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0) {
        std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
        size_t done = 0;
        // A read may deliver fewer bytes than asked, so each one continues at done. An empty file
        // skips the loop and yields an empty vector, not nullopt.
        while (done < bytes.size()) {
            ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<size_t>(got);
        }
        // A file that ends before its length was read is not read whole.
        if (done == bytes.size())
            result = std::move(bytes);
    }
    ::close(fd);
    return result;
}

// DataStream objects are released through close, so the unique_ptr must call that instead of
// delete.
struct StreamCloser {
    void operator()(DataStream* stream) const { stream->close(); }
};

std::optional<std::vector<uint8_t>> readLibrary(const std::string& name)
{
    std::unique_ptr<DataStream, StreamCloser> stream(ResourceLibrary::instance().openData(name));
    if (!stream)
        return std::nullopt;
    // The position at the end is the length; the stream must be rewound before reading. With items
    // of one byte, the returned count is a byte count.
    stream->seek(0, 2);
    int32_t length = stream->tell();
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    stream->seek(0, 0);
    if (stream->read(bytes.data(), 1, length) != static_cast<size_t>(length))
        return std::nullopt;
    return bytes;
}

}

std::optional<std::vector<uint8_t>> readDataFile(const std::string& name)
{
    // A file too large for memory is a failed read, like any other.
    try {
        if (isDiskPath(name))
            return readDisk(name);
        return readLibrary(name);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}
