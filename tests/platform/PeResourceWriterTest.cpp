/*
 * Builds DLL images with the writer and checks them from two sides: by parsing them back, and by
 * reading header fields straight from the bytes. Files go in through add, which can refuse a name,
 * and build then turns the collected files into one image. The round trips cover ordering, letter
 * case and Unicode names; the refusals show that a rejected file leaves the collected ones
 * untouched.
 */
#include "platform/PeResourceWriter.h"

#include "platform/PeResourceFile.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

std::vector<uint8_t> bytesOf(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Reports a failed build as a test failure but returns an empty image instead of stopping the
// test, so callers still have to assert on what they parse from it.
std::vector<uint8_t> build(PeResourceWriter& writer)
{
    std::string error;
    std::optional<std::vector<uint8_t>> image = writer.build(error);
    EXPECT_TRUE(image) << error;
    return image.value_or(std::vector<uint8_t>());
}

uint32_t get16(const std::vector<uint8_t>& image, size_t at)
{
    return uint32_t { image.at(at) } | (uint32_t { image.at(at + 1) } << 8);
}

// Joins two little-endian halves, low half first, so 34 12 78 56 gives 0x56781234.
uint32_t get32(const std::vector<uint8_t>& image, size_t at)
{
    return get16(image, at) | (get16(image, at + 2) << 16);
}

}

TEST(PeResourceWriter, SameFilesGiveTheSameBytesInAnyOrder)
{
    std::string error;
    PeResourceWriter forward;
    PeResourceWriter backward;
    const char* names[] = { "b.png", "a.kxe", "c.ogg", "A0.kxl" };
    for (const char* name : names)
        ASSERT_TRUE(forward.add(name, bytesOf(std::string("data of ") + name), error)) << error;
    for (int i = 3; i >= 0; --i)
        ASSERT_TRUE(backward.add(names[i], bytesOf(std::string("data of ") + names[i]), error)) << error;
    std::vector<uint8_t> image = build(forward);
    EXPECT_EQ(image, build(backward));
    EXPECT_EQ(image, build(forward)) << "building twice gives the same bytes";

    std::unique_ptr<PeResourceFile> file = PeResourceFile::parse(image.data(), image.size());
    ASSERT_TRUE(file);
    std::vector<std::string> stored;
    for (const DataEntry& entry : file->entries())
        stored.push_back(entry.name);
    // A.KXE comes before A0.KXL because '.' (0x2E) sorts below '0' (0x30). The stored names decide
    // the order, not the sequence of add calls.
    EXPECT_EQ(stored, (std::vector<std::string> { "A.KXE", "A0.KXL", "B.PNG", "C.OGG" }));
}

// C3 A9 is a small e with an acute accent in UTF-8 and C3 89 the capital one, so upper-casing has
// to work on whole characters and not just on ASCII letters.
TEST(PeResourceWriter, StoresNamesUpperCasedOrAsGiven)
{
    struct Case {
        PeResourceWriter::NameCase nameCase;
        const char* stored;
    } cases[] = {
        { PeResourceWriter::NameCase::Upper, "CAF\xc3\x89-MAP.PNG" },
        { PeResourceWriter::NameCase::AsGiven, "caf\xc3\xa9-map.png" },
    };
    for (const Case& c : cases) {
        PeResourceWriter writer(c.nameCase);
        std::string error;
        ASSERT_TRUE(writer.add("caf\xc3\xa9-map.png", bytesOf("picture"), error)) << error;
        std::vector<uint8_t> image = build(writer);
        std::unique_ptr<PeResourceFile> file = PeResourceFile::parse(image.data(), image.size());
        ASSERT_TRUE(file);
        ASSERT_EQ(file->entries().size(), 1u);
        EXPECT_EQ(file->entries()[0].name, c.stored);
        // Lookup folds every letter, the accented one too, whichever way the name is stored.
        for (const char* asked : { "caf\xc3\xa9-map.png", "CAF\xc3\x89-MAP.PNG", "Caf\xc3\x89-Map.png" }) {
            const uint8_t* data = nullptr;
            int32_t size = 0;
            ASSERT_TRUE(file->find(asked, data, size)) << asked;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), size), "picture");
        }
    }
}

// The character is U+1F600, above 0xFFFF, so UTF-16 needs the two units D83D DE00 for it.
// Upper-casing and lookup have to pass the pair through unchanged.
TEST(PeResourceWriter, KeepsNamesOutsideTheBasicPlaneWhole)
{
    // Stored as a UTF-16 surrogate pair and read back as the same UTF-8 name.
    const std::string name = "smile-\xf0\x9f\x98\x80.png";
    PeResourceWriter writer;
    std::string error;
    ASSERT_TRUE(writer.add(name, bytesOf("face"), error)) << error;
    std::vector<uint8_t> image = build(writer);
    std::unique_ptr<PeResourceFile> file = PeResourceFile::parse(image.data(), image.size());
    ASSERT_TRUE(file);
    ASSERT_EQ(file->entries().size(), 1u);
    EXPECT_EQ(file->entries()[0].name, "SMILE-\xf0\x9f\x98\x80.PNG");
    const uint8_t* data = nullptr;
    int32_t size = 0;
    EXPECT_TRUE(file->find(name, data, size));
}

// C3 alone announces a second byte that is missing, and C0 AF spells '/' in two bytes where one is
// enough. The long name has 65536 characters, one more than a 16-bit length can count.
TEST(PeResourceWriter, RefusesNamesItCannotStore)
{
    struct Case {
        std::string name;
        const char* reason;
    } cases[] = {
        { "", "empty" },
        { "bad\xff.png", "not UTF-8" },
        { "cut\xc3", "cut UTF-8 sequence" },
        { "over\xc0\xaflong", "overlong UTF-8" },
        { "ENVS.kxe", "same name apart from case" },
        { std::string(0x10000, 'n'), "too long" },
    };
    for (const Case& c : cases) {
        PeResourceWriter writer;
        std::string error;
        // Gives the ENVS.kxe case a file to collide with, and leaves one entry to count after the
        // refusal.
        ASSERT_TRUE(writer.add("envs.kxe", bytesOf("x"), error));
        // Cleared so that a message found below can come from the refused add alone.
        error.clear();
        EXPECT_FALSE(writer.add(c.name, bytesOf("y"), error)) << c.reason;
        EXPECT_FALSE(error.empty()) << c.reason;
        // A refused file leaves the library as it was.
        std::vector<uint8_t> image = build(writer);
        std::unique_ptr<PeResourceFile> file = PeResourceFile::parse(image.data(), image.size());
        ASSERT_TRUE(file);
        EXPECT_EQ(file->entries().size(), 1u) << c.reason;
    }
}

TEST(PeResourceWriter, WritesAResourceOnlyDllHeader)
{
    PeResourceWriter writer;
    std::string error;
    ASSERT_TRUE(writer.add("big.bin", std::vector<uint8_t>(5000, 7), error));
    std::vector<uint8_t> image = build(writer);
    ASSERT_GE(image.size(), 0x400u);

    // The value at 0x3C leads to the 4-byte PE signature; after it come the 20-byte COFF header,
    // the optional header and then the section table.
    size_t pe = get32(image, 0x3C);
    size_t coff = pe + 4;
    size_t optional = coff + 20;
    size_t section = optional + get16(image, coff + 16);
    EXPECT_EQ(get16(image, coff), 0x8664u) << "x86-64";
    EXPECT_EQ(get16(image, coff + 2), 1u) << "one section";
    EXPECT_EQ(get16(image, coff + 18) & 0x2002u, 0x2002u) << "an executable image that is a DLL";
    EXPECT_EQ(get16(image, optional), 0x20Bu) << "PE32+";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[section]), 5), ".rsrc");

    // In memory the section starts on a sectionAlignment boundary, in the file on a fileAlignment
    // one. The raw size is rounded up to the file boundary, so it may exceed the virtual size.
    uint32_t sectionAlignment = get32(image, optional + 32);
    uint32_t fileAlignment = get32(image, optional + 36);
    uint32_t virtualSize = get32(image, section + 8);
    uint32_t virtualAddress = get32(image, section + 12);
    uint32_t rawSize = get32(image, section + 16);
    uint32_t rawOffset = get32(image, section + 20);
    EXPECT_EQ(virtualAddress % sectionAlignment, 0u);
    EXPECT_EQ(rawOffset % fileAlignment, 0u);
    EXPECT_EQ(rawSize % fileAlignment, 0u);
    EXPECT_GE(rawSize, virtualSize);
    EXPECT_EQ(rawOffset + rawSize, image.size());
    EXPECT_EQ(get32(image, optional + 60), rawOffset) << "headers end where the section starts";
    EXPECT_GE(get32(image, optional + 56), virtualAddress + virtualSize) << "the image holds the section";
    EXPECT_EQ(get32(image, optional + 56) % sectionAlignment, 0u);
    // Data directory 2 is the resource table: the whole section.
    EXPECT_EQ(get32(image, optional + 112 + 16), virtualAddress);
    EXPECT_EQ(get32(image, optional + 112 + 20), virtualSize);
    EXPECT_NE(get32(image, optional + 64), 0u) << "the image checksum is filled in";
}
