/*
 * Saves a byte vector as a file through a sibling ".tmp" file, reporting failure as false and
 * deleting the temporary when a later step fails.
 */
#include "AtomicFile.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace quillory {

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t done = 0;
    // A write may take fewer bytes than asked, so each pass resumes at done; empty input skips the
    // loop.
    while (done < bytes.size()) {
        ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count <= 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        done += static_cast<size_t>(count);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}
