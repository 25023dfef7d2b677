/*
 * Serves the regular files directly inside one folder as named data files. Opening scans names and
 * sizes and builds an exact and a case-folded index into the sorted entries. Contents are read
 * when find first asks for them and then kept in m_loaded, so later lookups return the same bytes.
 */
#include "platform/DirectoryContainer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace quillory {

namespace {

// Reads the whole regular file; false when it cannot be read or ends before its size.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // Sizes are handed out as int32_t, so anything above 0x7FFFFFFF bytes is refused.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0
        && info.st_size <= 0x7FFFFFFF;
    if (ok) {
        try {
            bytes.assign(static_cast<size_t>(info.st_size), 0);
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    if (ok) {
        size_t done = 0;
        while (ok && done < bytes.size()) {
            ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            // A result of 0 means the file ended before the size fstat gave, which fails the read
            // just as an error does.
            if (got <= 0)
                ok = false;
            else
                done += static_cast<size_t>(got);
        }
    }
    ::close(fd);
    return ok;
}

}

DirectoryContainer::DirectoryContainer(std::string folder)
    : m_folder(std::move(folder))
{
}

std::unique_ptr<DirectoryContainer> DirectoryContainer::open(const std::string& path)
{
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return nullptr;
    std::string folder = path;
    // The path is not empty here, since opendir fails on an empty one, so back() is valid.
    if (folder.back() != '/')
        folder += '/';
    std::unique_ptr<DirectoryContainer> container(new DirectoryContainer(folder));
    while (dirent* item = ::readdir(dir)) {
        std::string name = item->d_name;
        if (name == "." || name == "..")
            continue;
        // Links to regular files count, so a data folder may link files from elsewhere.
        struct stat info {};
        if (::stat((folder + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (info.st_size > 0x7FFFFFFF)
            continue;
        container->m_entries.push_back({ name, static_cast<int32_t>(info.st_size) });
    }
    ::closedir(dir);
    // The maps store positions in m_entries, so the order must be final before they are filled.
    // Names compare bytewise: "A.txt" comes before "a.txt" and is the first entered under their
    // shared key "A.TXT".
    std::sort(container->m_entries.begin(), container->m_entries.end(),
        [](const DataEntry& a, const DataEntry& b) { return a.name < b.name; });
    for (size_t i = 0; i < container->m_entries.size(); ++i) {
        container->m_exact.emplace(container->m_entries[i].name, i);
        container->m_folded.emplace(foldDataName(container->m_entries[i].name), i);
    }
    return container;
}

// Returns the cached bytes of an entry, reading the file on the first request. A failed read is
// not remembered, so the next request tries again. The returned pointer stays valid as more files
// are loaded, because the map does not move its elements.
const std::vector<uint8_t>* DirectoryContainer::load(size_t index) const
{
    auto it = m_loaded.find(index);
    if (it != m_loaded.end())
        return &it->second;
    std::vector<uint8_t> bytes;
    if (!readWholeFile(m_folder + m_entries[index].name, bytes))
        return nullptr;
    return &m_loaded.emplace(index, std::move(bytes)).first->second;
}

bool DirectoryContainer::find(const std::string& name, const uint8_t*& data, int32_t& size) const
{
    // An exact name wins over one that differs only in case.
    size_t index = 0;
    if (auto exact = m_exact.find(name); exact != m_exact.end()) {
        index = exact->second;
    } else if (auto folded = m_folded.find(foldDataName(name)); folded != m_folded.end()) {
        index = folded->second;
    } else {
        return false;
    }
    const std::vector<uint8_t>* bytes = load(index);
    if (!bytes)
        return false;
    // An empty file counts as found, with a null pointer and size 0. The size comes from the bytes
    // actually read, so it can differ from the one in entries() if the file changed after the
    // scan.
    data = bytes->empty() ? nullptr : bytes->data();
    size = static_cast<int32_t>(bytes->size());
    return true;
}

std::vector<DataEntry> DirectoryContainer::entries() const
{
    return m_entries;
}

}
