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
    // Beside the program (a build folder), then the data folder of the prefix the program was
    // installed under (so an installed tree can be moved), then the configured data folder.
    struct stat info {};
    for (std::string candidate : { programFolder() + "Resources.dll",
             programFolder() + "../share/quillory/Resources.dll" }) {
        if (::stat(candidate.c_str(), &info) == 0)
            return candidate;
    }
    return std::string(QUILLORY_DATA_DIR) + "/Resources.dll";
}

}
