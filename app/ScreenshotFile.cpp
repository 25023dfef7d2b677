#include "app/ScreenshotFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace quillory {

std::string ScreenshotFile::problemWith(const std::string& path)
{
    if (path.empty())
        return "no path given";
    struct stat info { };
    // lstat: a symbolic link is judged as itself, not as what it points at.
    if (lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return {};
        return std::strerror(errno);
    }
    if (S_ISLNK(info.st_mode))
        return "it is a symbolic link";
    if (S_ISDIR(info.st_mode))
        return "it is a folder";
    if (!S_ISREG(info.st_mode))
        return "it is not a regular file";
    return {};
}

}
