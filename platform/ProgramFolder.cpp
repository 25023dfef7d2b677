#include "platform/ProgramFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace quillory {

std::string programFolder()
{
    // readlink does not say how long the target is, so grow the buffer until it fits.
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return "./";
        if (static_cast<size_t>(length) < buffer.size()) {
            std::string path(buffer.data(), static_cast<size_t>(length));
            size_t slash = path.rfind('/');
            if (slash == std::string::npos)
                return "./";
            return path.substr(0, slash + 1);
        }
        if (buffer.size() >= 65536)
            return "./";
        buffer.resize(buffer.size() * 2);
    }
}

std::string defaultDataPackPath()
{
    std::string beside = programFolder() + "Resources.dll";
    struct stat info {};
    if (::stat(beside.c_str(), &info) == 0)
        return beside;
    return std::string(QUILLORY_DATA_DIR) + "/Resources.dll";
}

}
