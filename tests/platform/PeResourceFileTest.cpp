/*
 * Packs the fixture folder into a DLL image in memory, then edits copies of those bytes to see
 * which images the parser accepts and which it refuses. The test fixture builds the image first
 * and derives a table of file offsets from it; the tests patch fields through those offsets with
 * little-endian helpers. The last test works differently: it opens broken libraries from disk,
 * both through the parser and through the shared library object.
 */
#include "platform/PeResourceFile.h"

#include "platform/DataPackFixture.h"
#include "platform/ResourceLibrary.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quillory;
using namespace quillory::testing;

namespace {

// Reads four bytes as a little-endian number, the byte order of PE files, so 01 02 00 00 gives
// 0x201. Widening to uint32_t before shifting keeps a high byte of 0x80 or more out of the sign
// bit of an int. Reading past the end throws from at() instead of returning garbage.
uint32_t get32(const std::vector<uint8_t>& image, size_t at)
{
    return uint32_t { image.at(at) } | (uint32_t { image.at(at + 1) } << 8)
        | (uint32_t { image.at(at + 2) } << 16) | (uint32_t { image.at(at + 3) } << 24);
}

// Stores the low byte first, the reverse of get32, and throws from at() when the field lies
// outside the image.
void put32(std::vector<uint8_t>& image, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        image.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}

void put16(std::vector<uint8_t>& image, size_t at, uint32_t value)
{
    image.at(at) = static_cast<uint8_t>(value);
    image.at(at + 1) = static_cast<uint8_t>(value >> 8);
}

// Where the parts of a packed library sit, read from its own headers so that the
// corruptions below hit the field they name.
struct Layout {
    // The offsets build on one another, so the order of the assignments matters. The image has to
    // be well formed and hold at least two data files, since nothing is checked here beyond what
    // at() refuses.
    explicit Layout(const std::vector<uint8_t>& image)
    {
        pe = get32(image, 0x3C);
        coff = pe + 4;
        optional = coff + 20;
        optionalSize = image.at(coff + 16) | (image.at(coff + 17) << 8);
        section = optional + optionalSize;
        resources = get32(image, section + 20);
        rootEntry = resources + 16;
        // Offsets in the tree count from its root, and the top bit marks a subdirectory. An entry
        // of 0x80000018 therefore leads to resources + 0x18.
        typeDirectory = resources + (get32(image, rootEntry + 4) & 0x7FFFFFFF);
        // A directory is a 16-byte header followed by 8-byte entries, with the name or number at
        // +0 and the target at +4.
        firstName = typeDirectory + 16;
        languageDirectory = resources + (get32(image, firstName + 4) & 0x7FFFFFFF);
        languageEntry = languageDirectory + 16;
        // The first data file is empty, so the data corruptions aim at the second one.
        size_t secondLanguage = resources + (get32(image, firstName + 8 + 4) & 0x7FFFFFFF);
        // A language entry leads to a data entry and not to a subdirectory, so its top bit is
        // clear and needs no mask.
        dataEntry = resources + get32(image, secondLanguage + 16 + 4);
    }

    size_t pe, coff, optional, optionalSize, section, resources;
    size_t rootEntry, typeDirectory, firstName, languageDirectory, languageEntry, dataEntry;
};

class PeResourceFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_good.empty()); }

    // Declared before m_layout because members are initialised in declaration order and the layout
    // reads these bytes. Tests patch copies, so the offsets keep matching this image.
    std::vector<uint8_t> m_good { packFolder(fixtureFolder()) };
    Layout m_layout { m_good };
};

}

TEST_F(PeResourceFileTest, ParsesWhatTheWriterWrites)
{
    std::unique_ptr<PeResourceFile> file = PeResourceFile::parse(m_good.data(), m_good.size());
    ASSERT_TRUE(file);
    std::vector<DataEntry> entries = file->entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "EMPTY.DAT");
    EXPECT_EQ(entries[3].name, "LEVEL1.KXL");
    const uint8_t* data = nullptr;
    // Starting at -1 shows that find itself wrote the 0 of the empty file.
    int32_t size = -1;
    ASSERT_TRUE(file->find("empty.dat", data, size));
    EXPECT_EQ(size, 0);
    ASSERT_TRUE(file->find("Letters.Bin", data, size));
    ASSERT_EQ(size, 36);
    // The result points into the parsed buffer, so m_good has to stay alive and unchanged while
    // data is in use.
    EXPECT_GE(data, m_good.data());
    EXPECT_LE(data + size, m_good.data() + m_good.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), 3), "ABC");
}

TEST_F(PeResourceFileTest, WellFormedVariantsAreAccepted)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&, const Layout&)> change;
        size_t dataFiles;
    } cases[] = {
        { "no resource directory",
            [](auto& image, const Layout& at) {
                // Directory entry 2, the resource table, sits at 112 + 2 * 8 in a 64-bit optional
                // header. With address and size both 0 the image has no resources, which counts as
                // an empty result and not as an error.
                put32(image, at.optional + 112 + 16, 0);
                put32(image, at.optional + 112 + 20, 0);
            },
            0 },
        { "no RAWDATA type", [](auto& image, const Layout& at) { image.at(at.resources + get32(image, at.rootEntry) - 0x80000000 + 2) = 'X'; }, 0 },
        { "bytes after the last section", [](auto& image, const Layout&) { image.resize(image.size() + 4096, 0xCC); }, 4 },
        { "data directories cut to the resource entry", [](auto& image, const Layout& at) { put32(image, at.optional + 108, 3); }, 4 },
        { "a 32-bit library", [](auto& image, const Layout& at) {
             // The 32-bit optional header is 16 bytes shorter: its directories start at 96
             // instead of 112, and the section table follows it directly.
             put16(image, at.optional, 0x10B);
             // 224 is 96 bytes of fields plus 16 directories of 8 bytes.
             put16(image, at.coff + 16, 224);
             put32(image, at.optional + 92, 16);
             // Moves the 128 bytes of directories and the 40-byte section header down by 16. The
             // ranges overlap, which std::copy allows here because the destination starts before
             // the source.
             std::copy(image.begin() + at.optional + 112, image.begin() + at.optional + 240 + 40, image.begin() + at.optional + 96);
         },
            4 },
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> image = m_good;
        c.change(image, m_layout);
        std::unique_ptr<PeResourceFile> file = PeResourceFile::parse(image.data(), image.size());
        ASSERT_TRUE(file) << c.what;
        EXPECT_EQ(file->entries().size(), c.dataFiles) << c.what;
    }
}

TEST_F(PeResourceFileTest, EveryTruncationIsRefused)
{
    for (size_t length = 0; length < m_good.size(); ++length) {
        // A copy of exactly `length` bytes, so the address sanitizer sees any read past it.
        std::vector<uint8_t> cut(m_good.begin(), m_good.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(PeResourceFile::parse(cut.data(), cut.size())) << "cut at " << length;
    }
}

// Apart from the wrapping case, which needs two fields, a case damages a single field, so a wrong
// acceptance points at one check. Entries that lead back to a parent directory, or to a directory
// another name already uses, must be refused as well, which keeps a walk of the tree from going in
// circles.
TEST_F(PeResourceFileTest, CorruptHeadersAndDirectoriesAreRefused)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&, const Layout&)> change;
    } cases[] = {
        { "DOS signature", [](auto& image, const Layout&) { image[0] = 'Z'; } },
        { "PE header offset past the end", [](auto& image, const Layout&) { put32(image, 0x3C, 0xFFFFFFF0); } },
        { "PE signature", [](auto& image, const Layout& at) { image[at.pe + 1] = 'X'; } },
        { "optional header magic", [](auto& image, const Layout& at) { put16(image, at.optional, 0x777); } },
        { "optional header larger than the file", [](auto& image, const Layout& at) { put16(image, at.coff + 16, 0xFFFF); } },
        { "optional header too small for its directories", [](auto& image, const Layout& at) { put16(image, at.coff + 16, 100); } },
        { "data directory count past the header", [](auto& image, const Layout& at) { put32(image, at.optional + 108, 0xFFFFFFFF); } },
        { "section count past the end", [](auto& image, const Layout& at) { put16(image, at.coff + 2, 0xFFFF); } },
        { "no sections", [](auto& image, const Layout& at) { put16(image, at.coff + 2, 0); } },
        { "section raw data past the end", [](auto& image, const Layout& at) { put32(image, at.section + 20, 0xFFFFFF00); } },
        { "section raw size past the end", [](auto& image, const Layout& at) { put32(image, at.section + 16, 0x7FFFFFFF); } },
        { "resource directory outside every section", [](auto& image, const Layout& at) { put32(image, at.optional + 112 + 16, 0x50000); } },
        { "resource directory longer than its section", [](auto& image, const Layout& at) { put32(image, at.optional + 112 + 20, 0x100000); } },
        { "root entry count past the end", [](auto& image, const Layout& at) { put16(image, at.resources + 12, 0xFFFF); } },
        { "type entry count past the end", [](auto& image, const Layout& at) { put16(image, at.typeDirectory + 14, 0xFFFF); } },
        { "type directory is the root", [](auto& image, const Layout& at) { put32(image, at.rootEntry + 4, 0x80000000); } },
        { "type directory past the end", [](auto& image, const Layout& at) { put32(image, at.rootEntry + 4, 0x8FFFFFF0); } },
        { "type name past the end", [](auto& image, const Layout& at) { put32(image, at.rootEntry, 0xFFFFFFFE); } },
        { "type name length past the end", [](auto& image, const Layout& at) { put16(image, at.resources + get32(image, at.rootEntry) - 0x80000000, 0xFFFF); } },
        { "type entry leads to data", [](auto& image, const Layout& at) { put32(image, at.rootEntry + 4, get32(image, at.rootEntry + 4) & 0x7FFFFFFF); } },
        { "name leads back to the type directory", [](auto& image, const Layout& at) { put32(image, at.firstName + 4, 0x80000000 | static_cast<uint32_t>(at.typeDirectory - at.resources)); } },
        { "two names share a language directory", [](auto& image, const Layout& at) { put32(image, at.firstName + 8 + 4, get32(image, at.firstName + 4)); } },
        { "name leads to data", [](auto& image, const Layout& at) { put32(image, at.firstName + 4, get32(image, at.firstName + 4) & 0x7FFFFFFF); } },
        { "name string length past the end", [](auto& image, const Layout& at) { put16(image, at.resources + (get32(image, at.firstName) & 0x7FFFFFFF), 0xFFFF); } },
        { "no language entry", [](auto& image, const Layout& at) { put16(image, at.languageDirectory + 14, 0); } },
        { "language entry points at its own directory", [](auto& image, const Layout& at) { put32(image, at.languageEntry + 4, 0x80000000 | static_cast<uint32_t>(at.languageDirectory - at.resources)); } },
        { "data entry past the end", [](auto& image, const Layout& at) { put32(image, at.languageEntry + 4, 0x7FFFFFF8); } },
        { "data offset past the end", [](auto& image, const Layout& at) { put32(image, at.dataEntry, 0x00100000); } },
        { "data offset below the section", [](auto& image, const Layout& at) { put32(image, at.dataEntry, 0x10); } },
        { "data size past the end", [](auto& image, const Layout& at) { put32(image, at.dataEntry + 4, 0x7FFFFFFF); } },
        { "data size beyond 31 bits", [](auto& image, const Layout& at) { put32(image, at.dataEntry + 4, 0x80000001); } },
        { "data offset and size wrapping around", [](auto& image, const Layout& at) {
             // Added in 32 bits, 0xFFFFFFF0 + 0x20 wraps to 0x10, a small end that would pass a
             // plain comparison with the end of the section.
             put32(image, at.dataEntry, 0xFFFFFFF0);
             put32(image, at.dataEntry + 4, 0x20);
         } },
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> image = m_good;
        c.change(image, m_layout);
        // Guards the test itself: a patch that writes the value already there would leave the
        // image valid and prove nothing.
        EXPECT_NE(image, m_good) << c.what << " changed nothing";
        EXPECT_FALSE(PeResourceFile::parse(image.data(), image.size())) << c.what;
    }
}

TEST(PeResourceFile, MalformedFixtureLibrariesAreRefused)
{
    std::string folder = std::string(QUILLORY_FIXTURES) + "/malformed";
    size_t libraries = 0;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.path().extension() != ".dll")
            continue;
        ++libraries;
        std::string path = item.path().string();
        EXPECT_FALSE(PeResourceFile::open(path)) << path;
        EXPECT_FALSE(ResourceLibrary::instance().open(path)) << path;
        // The library object is shared by the whole process, so a refused open must not leave it
        // open for whatever runs next.
        EXPECT_FALSE(ResourceLibrary::instance().isOpen());
    }
    // Without this count an empty folder would let the test pass with nothing opened.
    EXPECT_GE(libraries, 5u) << "the malformed libraries are missing from " << folder;
}
