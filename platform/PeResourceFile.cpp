/*
 * Finds the data files inside a Windows PE library and hands out pointers to their bytes without
 * copying them. open() maps the file and gives it to parse(), where a Parser reads the headers,
 * locates the resource area and walks its tree from types through names and languages to the data
 * entries. A failed check gives up the whole library, so callers get a complete object or null.
 * What remains after parsing is a list of names with offsets into the image and an index from
 * folded name to list position, which find() uses.
 */
#include "platform/PeResourceFile.h"

#include "platform/Utf16.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <unordered_set>

namespace quillory {

namespace {

constexpr uint16_t OptionalMagic32 = 0x10b;
constexpr uint16_t OptionalMagic64 = 0x20b;
constexpr uint32_t ResourceDirectoryIndex = 2;
// The top bit has two meanings. In an entry's name field it marks the offset of a string instead
// of a number; in the data field it marks a subdirectory instead of a data entry.
constexpr uint32_t SubdirectoryBit = 0x80000000u;
constexpr size_t SectionHeaderSize = 40;
constexpr size_t DirectoryHeaderSize = 16;
constexpr size_t DirectoryEntrySize = 8;
constexpr size_t DataEntrySize = 16;

// Links a range of image addresses (RVAs) to the bytes in the file that fill it; mapRva translates
// from one to the other.
struct Section {
    uint32_t virtualAddress { 0 };
    uint32_t virtualSize { 0 };
    uint32_t rawSize { 0 };
    uint32_t rawOffset { 0 };
};

struct DirectoryEntry {
    uint32_t name { 0 };
    uint32_t data { 0 };
};

}

// Walks the headers and the resource tree. Every read goes through the bounds-checked
// helpers, and every directory is visited at most once, so a hostile file can neither
// make the walk read outside the image nor loop.
class PeResourceFile::Parser {
public:
    Parser(const uint8_t* bytes, size_t size)
        : m_bytes(bytes)
        , m_size(size)
    {
    }

    // The order matters: readHeaders fills m_sections, which mapRva needs, and the tree walk needs
    // the resource offset and size. On failure the list may already hold some entries, so the
    // caller must discard it.
    bool run(std::vector<Resource>& resources)
    {
        uint32_t resourceRva = 0;
        uint32_t resourceSize = 0;
        if (!readHeaders(resourceRva, resourceSize))
            return false;
        // A library without resources is well formed; it simply holds no data files.
        if (resourceRva == 0 && resourceSize == 0)
            return true;
        // Requires the whole resource area to lie in one section's file bytes. From then on a
        // range that passes inResources is also inside the image, which is why later reads may
        // ignore the result of u16 and u32.
        if (!mapRva(resourceRva, resourceSize, m_resourceOffset))
            return false;
        m_resourceSize = resourceSize;
        return readTree(resources);
    }

private:
    bool in(uint64_t offset, uint64_t length) const
    {
        // Subtracting instead of adding avoids overflow, and the first test keeps the subtraction
        // from going below zero. With a size of 100, offset 96 and length 8 fail because only 4
        // bytes are left.
        return offset <= m_size && length <= m_size - offset;
    }

    bool u16(uint64_t offset, uint16_t& value) const
    {
        if (!in(offset, 2))
            return false;
        value = static_cast<uint16_t>(m_bytes[offset] | (m_bytes[offset + 1] << 8));
        return true;
    }

    bool u32(uint64_t offset, uint32_t& value) const
    {
        if (!in(offset, 4))
            return false;
        // PE fields are little-endian; building them from bytes works for any alignment and host
        // byte order. Each byte is widened first, because shifting a promoted int by 24 could
        // reach its sign bit.
        value = uint32_t { m_bytes[offset] } | (uint32_t { m_bytes[offset + 1] } << 8)
            | (uint32_t { m_bytes[offset + 2] } << 16) | (uint32_t { m_bytes[offset + 3] } << 24);
        return true;
    }

    // Offsets inside the resource area are relative to its start and must stay inside it.
    bool inResources(uint64_t offset, uint64_t length) const
    {
        return offset <= m_resourceSize && length <= m_resourceSize - offset;
    }

    bool readHeaders(uint32_t& resourceRva, uint32_t& resourceSize)
    {
        if (!in(0, 64) || m_bytes[0] != 'M' || m_bytes[1] != 'Z')
            return false;
        uint32_t peOffset = 0;
        // The 24 bytes are the 4-byte signature and the 20-byte COFF header, so one check covers
        // both.
        if (!u32(0x3C, peOffset) || !in(peOffset, 24))
            return false;
        const uint8_t* signature = m_bytes + peOffset;
        if (signature[0] != 'P' || signature[1] != 'E' || signature[2] != 0 || signature[3] != 0)
            return false;

        uint64_t coff = uint64_t { peOffset } + 4;
        uint16_t sectionCount = 0;
        uint16_t optionalSize = 0;
        if (!u16(coff + 2, sectionCount) || !u16(coff + 16, optionalSize))
            return false;
        uint64_t optional = coff + 20;
        uint16_t magic = 0;
        if (!in(optional, optionalSize) || optionalSize < 2 || !u16(optional, magic))
            return false;

        // The 64-bit optional header has wider fields, so its directory count and directory table
        // start 16 bytes later.
        uint64_t countField = 0;
        uint64_t directories = 0;
        if (magic == OptionalMagic32) {
            countField = 92;
            directories = 96;
        } else if (magic == OptionalMagic64) {
            countField = 108;
            directories = 112;
        } else {
            return false;
        }
        uint32_t directoryCount = 0;
        if (optionalSize < directories || !u32(optional + countField, directoryCount))
            return false;
        // The test above keeps this subtraction from wrapping. A 32-bit optional header of 224
        // bytes has room for (224 - 96) / 8 = 16 directories.
        if (directoryCount > (optionalSize - directories) / 8)
            return false;
        // With fewer than three directories both results stay 0, which run() takes as a library
        // without resources.
        if (directoryCount > ResourceDirectoryIndex) {
            uint64_t entry = optional + directories + ResourceDirectoryIndex * 8;
            if (!u32(entry, resourceRva) || !u32(entry + 4, resourceSize))
                return false;
        }

        // The section table follows the optional header directly, so its place comes from the
        // stated header size, not from the magic.
        uint64_t table = optional + optionalSize;
        if (!in(table, uint64_t { sectionCount } * SectionHeaderSize))
            return false;
        for (uint16_t i = 0; i < sectionCount; ++i) {
            uint64_t header = table + uint64_t { i } * SectionHeaderSize;
            Section section;
            u32(header + 8, section.virtualSize);
            u32(header + 12, section.virtualAddress);
            u32(header + 16, section.rawSize);
            u32(header + 20, section.rawOffset);
            // A section that takes nothing from the file may carry any offset. For the others this
            // check lets mapRva return offsets without testing them against the file size again.
            if (section.rawSize > 0 && !in(section.rawOffset, section.rawSize))
                return false;
            m_sections.push_back(section);
        }
        return true;
    }

    // The file offset of `length` bytes at `rva`, when one section holds all of them in
    // the bytes it takes from the file.
    bool mapRva(uint32_t rva, uint32_t length, uint64_t& offset) const
    {
        for (const Section& section : m_sections) {
            // Only bytes that are both in the file and in the section count: padding past the
            // virtual size is left out, and so is memory past the raw size, which has no file
            // bytes. A virtual size of 0 leaves the raw size as the limit.
            uint64_t loaded = section.rawSize;
            if (section.virtualSize != 0)
                loaded = std::min<uint64_t>(loaded, section.virtualSize);
            if (rva < section.virtualAddress)
                continue;
            // For a section at address 0x3000 with file offset 0x800, rva 0x3010 gives start 0x10
            // and file offset 0x810.
            uint64_t start = uint64_t { rva } - section.virtualAddress;
            if (start <= loaded && length <= loaded - start) {
                offset = uint64_t { section.rawOffset } + start;
                return true;
            }
        }
        return false;
    }

    bool readDirectory(uint32_t directory, std::vector<DirectoryEntry>& entries)
    {
        // A directory reached twice means the tree loops back on itself or shares a
        // subtree: neither happens in a well-formed library.
        if (!m_visited.insert(directory).second)
            return false;
        if (!inResources(directory, DirectoryHeaderSize))
            return false;
        uint64_t base = m_resourceOffset + directory;
        uint16_t named = 0;
        uint16_t numbered = 0;
        u16(base + 12, named);
        u16(base + 14, numbered);
        // Named and numbered entries stand in one run after the header. Two 16-bit counts summed
        // in 64 bits cannot overflow, nor can the byte length checked next.
        uint64_t count = uint64_t { named } + numbered;
        if (!inResources(uint64_t { directory } + DirectoryHeaderSize, count * DirectoryEntrySize))
            return false;
        // readDataFiles passes the same vector for each data file, so entries of the previous
        // directory must go.
        entries.clear();
        for (uint64_t i = 0; i < count; ++i) {
            uint64_t at = base + DirectoryHeaderSize + i * DirectoryEntrySize;
            DirectoryEntry entry;
            u32(at, entry.name);
            u32(at + 4, entry.data);
            entries.push_back(entry);
        }
        return true;
    }

    // A resource name: a counted UTF-16 string inside the resource area, or "#id" for a
    // numbered entry.
    bool readName(uint32_t field, std::string& name) const
    {
        if (!(field & SubdirectoryBit)) {
            name = "#" + std::to_string(field);
            return true;
        }
        // The string starts with its length in UTF-16 units, not bytes, and has no terminator: a
        // name of 7 units takes 2 + 14 bytes.
        uint32_t at = field & ~SubdirectoryBit;
        uint16_t length = 0;
        if (!inResources(at, 2) || !u16(m_resourceOffset + at, length))
            return false;
        if (!inResources(uint64_t { at } + 2, uint64_t { length } * 2))
            return false;
        std::u16string text(length, u'\0');
        for (uint16_t i = 0; i < length; ++i) {
            uint16_t unit = 0;
            u16(m_resourceOffset + at + 2 + uint64_t { i } * 2, unit);
            text[i] = static_cast<char16_t>(unit);
        }
        name = utf16ToUtf8(text);
        return true;
    }

    bool readTree(std::vector<Resource>& resources)
    {
        std::vector<DirectoryEntry> types;
        // The root directory, which lists the types, stands at offset 0 of the resource area.
        if (!readDirectory(0, types))
            return false;
        for (const DirectoryEntry& type : types) {
            if (!(type.name & SubdirectoryBit))
                continue;
            std::string typeName;
            if (!readName(type.name, typeName))
                return false;
            if (foldDataName(typeName) != "RAWDATA")
                continue;
            if (!(type.data & SubdirectoryBit))
                return false;
            // The first matching type decides the result; later types are not read. If none
            // matches, the walk succeeds with an empty list.
            return readDataFiles(type.data & ~SubdirectoryBit, resources);
        }
        return true;
    }

    bool readDataFiles(uint32_t directory, std::vector<Resource>& resources)
    {
        std::vector<DirectoryEntry> names;
        if (!readDirectory(directory, names))
            return false;
        std::vector<DirectoryEntry> languages;
        for (const DirectoryEntry& entry : names) {
            Resource resource;
            if (!readName(entry.name, resource.name) || !(entry.data & SubdirectoryBit))
                return false;
            // Each name must lead to a directory of languages with at least one entry, as front()
            // below needs one.
            if (!readDirectory(entry.data & ~SubdirectoryBit, languages) || languages.empty())
                return false;
            // Each data file has one language; the first entry is the one used.
            const DirectoryEntry& language = languages.front();
            if (language.data & SubdirectoryBit)
                return false;
            if (!readDataEntry(language.data, resource))
                return false;
            resources.push_back(std::move(resource));
        }
        return true;
    }

    bool readDataEntry(uint32_t at, Resource& resource) const
    {
        if (!inResources(at, DataEntrySize))
            return false;
        uint32_t rva = 0;
        uint32_t size = 0;
        u32(m_resourceOffset + at, rva);
        u32(m_resourceOffset + at + 4, size);
        if (size > 0x7FFFFFFFu)
            return false;
        uint64_t offset = 0;
        // Unlike the tree's offsets, this address is relative to the image, so it goes through
        // mapRva. An empty data file needs no valid address and keeps offset 0.
        if (size > 0 && !mapRva(rva, size, offset))
            return false;
        resource.offset = static_cast<size_t>(offset);
        resource.size = static_cast<int32_t>(size);
        return true;
    }

    const uint8_t* m_bytes;
    size_t m_size;
    std::vector<Section> m_sections;
    // File offset of the resource area; offsets found in the tree are added to it.
    uint64_t m_resourceOffset { 0 };
    uint32_t m_resourceSize { 0 };
    // Directory offsets seen so far, shared by all levels of the tree.
    std::unordered_set<uint32_t> m_visited;
};

PeResourceFile::PeResourceFile(const uint8_t* bytes, size_t size)
    : m_bytes(bytes)
    , m_size(size)
{
}

PeResourceFile::~PeResourceFile()
{
    // Set only by open(). For bytes given to parse() it stays null, and they remain the caller's.
    if (m_mapping)
        ::munmap(m_mapping, m_size);
}

std::unique_ptr<PeResourceFile> PeResourceFile::parse(const uint8_t* bytes, size_t size)
{
    if (!bytes)
        return nullptr;
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<PeResourceFile> file(new PeResourceFile(bytes, size));
    if (!Parser(bytes, size).run(file->m_resources))
        return nullptr;
    for (size_t i = 0; i < file->m_resources.size(); ++i) {
        // When two names differ only in case, the first one in the directory wins.
        file->m_index.emplace(foldDataName(file->m_resources[i].name), i);
    }
    return file;
}

std::unique_ptr<PeResourceFile> PeResourceFile::open(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    // An empty file is refused here because mmap does not accept a length of 0.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
        ::close(fd);
        return nullptr;
    }
    size_t size = static_cast<size_t>(info.st_size);
    // A private read-only mapping: the pages stay readable after the descriptor is closed.
    // The pack tool replaces libraries by renaming a new file over the old one, which leaves
    // this mapping on the old file intact.
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (mapping == MAP_FAILED)
        return nullptr;
    std::unique_ptr<PeResourceFile> file = parse(static_cast<const uint8_t*>(mapping), size);
    // The object does not own the mapping until m_mapping is set below, so on failure it has to be
    // unmapped here.
    if (!file) {
        ::munmap(mapping, size);
        return nullptr;
    }
    file->m_mapping = mapping;
    return file;
}

void PeResourceFile::releaseReadPages() const
{
    // Pointers handed out by find() keep their addresses; the next access loads the page again.
    if (m_mapping)
        ::madvise(m_mapping, m_size, MADV_DONTNEED);
}

bool PeResourceFile::find(const std::string& name, const uint8_t*& data, int32_t& size) const
{
    auto it = m_index.find(foldDataName(name));
    if (it == m_index.end())
        return false;
    const Resource& resource = m_resources[it->second];
    // An empty data file is found, with null data and size 0, so callers must tell a missing name
    // by the return value. In that case both outputs are left untouched.
    data = resource.size > 0 ? m_bytes + resource.offset : nullptr;
    size = resource.size;
    return true;
}

std::vector<DataEntry> PeResourceFile::entries() const
{
    std::vector<DataEntry> list;
    for (const Resource& resource : m_resources)
        list.push_back({ resource.name, resource.size });
    // Sorts the copy, because m_index holds positions in m_resources and that order must not
    // change. The comparison uses the names as stored, not folded, so case affects the order.
    std::sort(list.begin(), list.end(),
        [](const DataEntry& a, const DataEntry& b) { return a.name < b.name; });
    return list;
}

}
