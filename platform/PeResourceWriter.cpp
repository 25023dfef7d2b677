/*
 * Builds a 64-bit resource DLL in memory whose single section holds the added data files as named
 * RAWDATA resources. add() checks each file and takes it over; build() sorts the files, works out
 * the position of every part of the section, and only then allocates the image and writes into it.
 * Fixing the positions first lets directories refer to names and data that are written later. The
 * checksum goes in last because it covers the rest of the image.
 */
#include "platform/PeResourceWriter.h"

#include "platform/DataContainer.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <cstring>

namespace quillory {

namespace {

constexpr uint32_t PeOffset = 0x40;
// 112 bytes of fixed fields plus 16 data directory records of 8 bytes.
constexpr uint32_t OptionalHeaderSize = 240;
constexpr uint32_t SectionAlignment = 0x1000;
constexpr uint32_t FileAlignment = 0x200;
// The headers take up the first alignment unit of the loaded image, so the section starts at the
// second.
constexpr uint32_t ResourceRva = SectionAlignment;
constexpr uint32_t SubdirectoryBit = 0x80000000u;
// Kept well below what 32-bit offsets can address, so every offset and size fits.
constexpr uint64_t LargestSection = 0x7FF00000u;

uint64_t alignUp(uint64_t value, uint64_t alignment)
{
    // Multiples stay as they are and other values go up: 0x201 aligned to 0x200 gives 0x400. The
    // alignment must not be 0.
    return (value + alignment - 1) / alignment * alignment;
}

// Writes little-endian values at absolute positions in a buffer that must already be large enough;
// it neither grows the buffer nor checks the position.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& bytes)
        : m_bytes(bytes)
    {
    }

    void u16(size_t at, uint32_t value)
    {
        m_bytes[at] = static_cast<uint8_t>(value);
        m_bytes[at + 1] = static_cast<uint8_t>(value >> 8);
    }

    void u32(size_t at, uint32_t value)
    {
        u16(at, value & 0xFFFF);
        u16(at + 2, value >> 16);
    }

    void u64(size_t at, uint64_t value)
    {
        u32(at, static_cast<uint32_t>(value));
        u32(at + 4, static_cast<uint32_t>(value >> 32));
    }

    // Writes the unit count and then the units, with no terminator. That takes 2 + 2 * size bytes,
    // the room build() sets aside for each name.
    void text(size_t at, const std::u16string& text)
    {
        u16(at, static_cast<uint32_t>(text.size()));
        for (size_t i = 0; i < text.size(); ++i)
            u16(at + 2 + i * 2, text[i]);
    }

    void directory(size_t at, uint32_t named, uint32_t numbered)
    {
        // Characteristics, time stamp and version stay 0.
        u16(at + 12, named);
        u16(at + 14, numbered);
    }

    void entry(size_t at, uint32_t name, uint32_t data)
    {
        u32(at, name);
        u32(at + 4, data);
    }

private:
    std::vector<uint8_t>& m_bytes;
};

// The image checksum Windows tools store: 16-bit one's-complement-style sum of the file
// with the checksum field itself left out, plus the file length.
uint32_t imageChecksum(const std::vector<uint8_t>& image, size_t checksumField)
{
    uint64_t sum = 0;
    for (size_t i = 0; i + 1 < image.size(); i += 2) {
        // Both halves of the 4-byte field are skipped. This relies on the field starting at an
        // even position, as the loop moves in steps of two.
        if (i == checksumField || i == checksumField + 2)
            continue;
        sum += uint32_t { image[i] } | (uint32_t { image[i + 1] } << 8);
        // The carry is added back in at the low end: 0xFFFF + 2 = 0x10001 becomes 2.
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint32_t>(sum + image.size());
}

}

// Takes over the bytes and returns true, or sets error and leaves the set of files unchanged.
bool PeResourceWriter::add(const std::string& name, std::vector<uint8_t> bytes, std::string& error)
{
    std::string stored = m_nameCase == NameCase::Upper ? foldDataName(name) : name;
    File file;
    if (name.empty() || !utf8ToUtf16(stored, file.name)) {
        error = "the name '" + name + "' is not valid UTF-8 text";
        return false;
    }
    // The length in front of a stored name has 16 bits.
    if (file.name.size() > 0xFFFF) {
        error = "the name '" + name + "' is too long for a resource name";
        return false;
    }
    if (bytes.size() > 0x7FFFFFFF) {
        error = "'" + name + "' is too large for a resource";
        return false;
    }
    // This is the last check because it also records the name; a file refused earlier does not use
    // its name up. The key is folded even when the name is stored in its given case.
    if (!m_keys.insert(foldDataName(name)).second) {
        error = "the name '" + name + "' is already taken (names ignore letter case)";
        return false;
    }
    file.bytes = std::move(bytes);
    m_files.push_back(std::move(file));
    return true;
}

// Leaves the added files as they are, so it can be called again. With no files it still produces a
// library, with an empty RAWDATA directory.
std::optional<std::vector<uint8_t>> PeResourceWriter::build(std::string& error) const
{
    // Windows finds named resources by a binary search over their upper-case forms, so the
    // entries are sorted by those (unique, as add() makes sure) in code unit order.
    std::vector<std::pair<std::u16string, const File*>> sorted;
    for (const File& file : m_files) {
        std::u16string key;
        utf8ToUtf16(foldDataName(utf16ToUtf8(file.name)), key);
        sorted.emplace_back(std::move(key), &file);
    }
    std::sort(sorted.begin(), sorted.end());
    std::vector<const File*> files;
    for (const auto& entry : sorted)
        files.push_back(entry.second);
    // The directory header stores the number of named entries in 16 bits.
    if (files.size() > 0xFFFF) {
        error = "too many data files for one resource library";
        return std::nullopt;
    }
    const uint64_t count = files.size();
    const std::u16string typeName = u"RAWDATA";

    // The resource section: the three directory levels, then the name strings, the data
    // entries and the data itself, each file's bytes aligned to 8.
    const uint64_t rootDirectory = 0;
    // Each directory is a 16-byte header plus 8 bytes per entry. For two files with names of 1 and
    // 2 units, the type directory is at 24, the language directories at 56, the type name at 104,
    // the names at 120 and 124, the data entries at 136 and the first data at 168.
    const uint64_t typeDirectory = rootDirectory + 16 + 8;
    const uint64_t languageDirectories = typeDirectory + 16 + 8 * count;
    uint64_t at = languageDirectories + (16 + 8) * count;
    const uint64_t typeNameAt = at;
    at += 2 + 2 * typeName.size();
    std::vector<uint64_t> nameAt;
    for (const File* file : files) {
        nameAt.push_back(at);
        at += 2 + 2 * file->name.size();
    }
    const uint64_t dataEntries = alignUp(at, 8);
    at = dataEntries + 16 * count;
    std::vector<uint64_t> dataAt;
    for (const File* file : files) {
        at = alignUp(at, 8);
        dataAt.push_back(at);
        at += file->bytes.size();
        // The running position includes directories and names, so passing here means every section
        // offset fits in 32 bits and leaves SubdirectoryBit free.
        if (at > LargestSection) {
            error = "the data files are too large for one resource library";
            return std::nullopt;
        }
    }
    const uint64_t sectionSize = at;
    // The file holds whole alignment units, while sectionSize keeps the exact length for the
    // headers.
    const uint64_t rawSize = alignUp(sectionSize, FileAlignment);
    const uint64_t headersSize = alignUp(PeOffset + 4 + 20 + OptionalHeaderSize + 40, FileAlignment);

    // Starting from zeros means that padding and header fields not set below are 0.
    std::vector<uint8_t> image(headersSize + rawSize, 0);
    ByteWriter out(image);

    // DOS header: only the signature and the offset of the PE header are used.
    image[0] = 'M';
    image[1] = 'Z';
    out.u32(0x3C, PeOffset);

    size_t pe = PeOffset;
    std::memcpy(&image[pe], "PE\0\0", 4);
    size_t coff = pe + 4;
    out.u16(coff + 0, 0x8664); // x86-64
    out.u16(coff + 2, 1); // one section
    out.u16(coff + 16, OptionalHeaderSize);
    // Executable image, large address aware, a DLL.
    out.u16(coff + 18, 0x0002 | 0x0020 | 0x2000);

    size_t optional = coff + 20;
    out.u16(optional + 0, 0x20b); // PE32+
    image[optional + 2] = 2; // linker version 2.0
    out.u32(optional + 8, static_cast<uint32_t>(rawSize)); // initialised data
    out.u64(optional + 24, 0x180000000ull); // the usual 64-bit DLL base
    out.u32(optional + 32, SectionAlignment);
    out.u32(optional + 36, FileAlignment);
    out.u16(optional + 40, 6); // operating system 6.0
    out.u16(optional + 48, 6); // subsystem 6.0
    // Headers and section in whole alignment units: a section of 0x1234 bytes gives 0x1000 +
    // 0x2000 = 0x3000.
    out.u32(optional + 56, static_cast<uint32_t>(ResourceRva + alignUp(sectionSize, SectionAlignment)));
    out.u32(optional + 60, static_cast<uint32_t>(headersSize));
    out.u16(optional + 68, 2); // Windows GUI
    out.u16(optional + 70, 0x0100); // compatible with no-execute data
    out.u64(optional + 72, 0x100000);
    out.u64(optional + 80, 0x1000);
    out.u64(optional + 88, 0x100000);
    out.u64(optional + 96, 0x1000);
    out.u32(optional + 108, 16);
    // The resource record is the third in the table, after two 8-byte records that stay 0.
    size_t resourceDirectory = optional + 112 + 2 * 8;
    out.u32(resourceDirectory, ResourceRva);
    out.u32(resourceDirectory + 4, static_cast<uint32_t>(sectionSize));

    size_t section = optional + OptionalHeaderSize;
    std::memcpy(&image[section], ".rsrc\0\0\0", 8);
    out.u32(section + 8, static_cast<uint32_t>(sectionSize));
    out.u32(section + 12, ResourceRva);
    out.u32(section + 16, static_cast<uint32_t>(rawSize));
    out.u32(section + 20, static_cast<uint32_t>(headersSize));
    out.u32(section + 36, 0x40000040u); // initialised data, readable

    // Positions in the resource tree count from the start of the section; adding base turns them
    // into positions in the file.
    size_t base = headersSize;
    out.directory(base + rootDirectory, 1, 0);
    out.entry(base + rootDirectory + 16, SubdirectoryBit | static_cast<uint32_t>(typeNameAt),
        SubdirectoryBit | static_cast<uint32_t>(typeDirectory));
    out.text(base + typeNameAt, typeName);
    out.directory(base + typeDirectory, static_cast<uint32_t>(count), 0);
    for (uint64_t i = 0; i < count; ++i) {
        const File& file = *files[i];
        uint64_t language = languageDirectories + i * 24;
        uint64_t dataEntry = dataEntries + i * 16;
        out.entry(base + typeDirectory + 16 + i * 8, SubdirectoryBit | static_cast<uint32_t>(nameAt[i]),
            SubdirectoryBit | static_cast<uint32_t>(language));
        out.text(base + nameAt[i], file.name);
        // One entry per data file, language neutral.
        out.directory(base + language, 0, 1);
        out.entry(base + language + 16, 0, static_cast<uint32_t>(dataEntry));
        // Unlike the directory offsets, this is an address in the loaded image, so the section's
        // address is added.
        out.u32(base + dataEntry, static_cast<uint32_t>(ResourceRva + dataAt[i]));
        out.u32(base + dataEntry + 4, static_cast<uint32_t>(file.bytes.size()));
        // An empty file has nothing to copy, and if it comes last its position may be the very end
        // of the image, where there is no element to refer to.
        if (!file.bytes.empty())
            std::memcpy(&image[base + dataAt[i]], file.bytes.data(), file.bytes.size());
    }

    size_t checksumField = optional + 64;
    out.u32(checksumField, imageChecksum(image, checksumField));
    return image;
}

}
