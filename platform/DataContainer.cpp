#include "platform/DataContainer.h"

#include "platform/DirectoryContainer.h"
#include "platform/PeResourceFile.h"

#include <sys/stat.h>

namespace quillory {

std::unique_ptr<DataContainer> openDataContainer(const std::string& path)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return nullptr;
    if (S_ISDIR(info.st_mode))
        return DirectoryContainer::open(path);
    if (S_ISREG(info.st_mode))
        return PeResourceFile::open(path);
    return nullptr;
}

std::string foldDataName(const std::string& name)
{
    // FIXME: only ASCII letters fold; a library whose names hold other letters in a
    // different case than the game asks for would not match them.
    std::string key = name;
    for (char& c : key) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

}
