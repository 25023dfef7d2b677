#include "platform/DataContainer.h"

#include "platform/DirectoryContainer.h"
#include "platform/PeResourceFile.h"
#include "platform/Utf16.h"

#include <locale.h>
#include <sys/stat.h>
#include <wctype.h>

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
    // Windows compares resource names by their upper-case forms. A fixed UTF-8 locale gives
    // the same answer whatever locale the process runs in; without it only ASCII folds.
    static locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    std::string key;
    key.reserve(name.size());
    size_t at = 0;
    while (at < name.size()) {
        auto byte = static_cast<unsigned char>(name[at]);
        if (byte < 0x80) {
            key += static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
            ++at;
            continue;
        }
        char32_t c = 0;
        if (!decodeUtf8(name, at, c)) {
            // Bytes that are not UTF-8 are kept as they are.
            key += name[at++];
            continue;
        }
        if (utf8)
            c = static_cast<char32_t>(::towupper_l(static_cast<wint_t>(c), utf8));
        appendUtf8(key, c);
    }
    return key;
}

}
