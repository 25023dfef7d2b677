/*
 * Checks that data files are found, listed and read alike whether they come from a packed library
 * image or a plain folder. The fixture builds one of the two in a temporary folder and opens it in
 * the process-wide ResourceLibrary, which the test bodies then query by name or through streams.
 * Because that library is shared by all tests in the process, each one has to leave it closed. The
 * tests after the parameterized group open and close it themselves, to cover failed opens and the
 * choice between library and disk.
 */
#include "platform/ResourceLibrary.h"

#include "platform/DataFile.h"
#include "platform/MemoryStream.h"
#include "platform/DataPackFixture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

enum class ContainerKind {
    Library,
    Folder,
};

// Google Test appends this word to the test names, so it must differ for each kind and hold no
// spaces or punctuation.
std::string kindName(const ::testing::TestParamInfo<ContainerKind>& info)
{
    return info.param == ContainerKind::Library ? "Library" : "Folder";
}

// Opens the fixture data as a packed library or as a plain folder (copied, so a test may
// change the files), and closes the process-wide library afterwards.
class ResourceLibraryTest : public ::testing::TestWithParam<ContainerKind> {
protected:
    void SetUp() override
    {
        // An empty path means the folder could not be made. Going on would build names such as
        // "/Resources.dll", at the root of the disk.
        ASSERT_FALSE(m_temp.path().empty());
        if (GetParam() == ContainerKind::Library) {
            m_path = m_temp.file("Resources.dll");
            writeBytes(m_path, packFolder(fixtureFolder()));
        } else {
            m_path = m_temp.file("data");
            // Without the recursive option this creates the folder and copies only the files
            // directly inside it.
            std::filesystem::copy(fixtureFolder(), m_path);
        }
        ASSERT_TRUE(library().open(m_path));
    }

    // Runs after the test body's streams are gone and before m_temp is destroyed, so the library
    // lets go of its files before they are deleted.
    void TearDown() override { library().close(); }

    static ResourceLibrary& library() { return ResourceLibrary::instance(); }

    // The whole data file, read through a stream.
    static std::string readAll(DataStream* stream)
    {
        std::string text;
        char c = 0;
        while (stream->read(&c, 1, 1) == 1)
            text += c;
        return text;
    }

    TempFolder m_temp;
    std::string m_path;
};

// Streams are given up through close(), not delete. A unique_ptr skips its deleter when it holds
// null, so a failed openData can be stored as well.
struct StreamCloser {
    void operator()(DataStream* stream) const { stream->close(); }
};
using StreamPtr = std::unique_ptr<DataStream, StreamCloser>;

}

TEST_P(ResourceLibraryTest, FindsDataFilesWithoutRegardToCase)
{
    EXPECT_TRUE(library().isOpen());
    EXPECT_EQ(library().path(), m_path);
    std::string expected = "<xui>\n  <frame id=\"fixture\"/>\n</xui>\n";
    for (const char* name : { "envs.kxe", "ENVS.KXE", "Envs.Kxe" }) {
        StreamPtr stream(library().openData(name));
        ASSERT_TRUE(stream) << name;
        EXPECT_EQ(stream->tell(), 0);
        EXPECT_EQ(readAll(stream.get()), expected) << name;
    }
    StreamPtr level(library().openData("level1.kxl"));
    ASSERT_TRUE(level);
    EXPECT_EQ(readAll(level.get()), "level one\n");
}

TEST_P(ResourceLibraryTest, MissingEmptyAndOutsideNamesGiveNull)
{
    // "empty.dat" does exist in the fixture but has no bytes, and counts as missing here.
    // "./envs.kxe" would reach a real file if the name were simply joined to the folder's path, so
    // its refusal shows that names with a path are not followed. The trailing space in "envs.kxe "
    // must not be trimmed.
    for (const char* name : { "", "missing.kxe", "empty.dat", "envs.kxe ", "datapack/envs.kxe",
             "../datapack/envs.kxe", "./envs.kxe", "/etc/passwd" }) {
        EXPECT_EQ(library().openData(name), nullptr) << name;
        const uint8_t* data = nullptr;
        int32_t size = -1;
        EXPECT_FALSE(library().findData(name, data, size)) << name;
    }
}

TEST_P(ResourceLibraryTest, TwoStreamsOverOneFileMoveIndependently)
{
    StreamPtr first(library().openData("letters.bin"));
    StreamPtr second(library().openData("LETTERS.BIN"));
    ASSERT_TRUE(first && second);
    // The cast is unchecked and relies on openData handing out memory streams for both kinds of
    // container.
    EXPECT_EQ(static_cast<MemoryStream*>(first.get())->data(), static_cast<MemoryStream*>(second.get())->data())
        << "both streams read the library's one copy of the bytes";

    char a[4] = {};
    char b[2] = {};
    EXPECT_EQ(first->read(a, 4, 1), 1u);
    EXPECT_EQ(second->read(b, 2, 1), 1u);
    EXPECT_EQ(std::string(a, 4), "ABCD");
    EXPECT_EQ(std::string(b, 2), "AB");
    // Origin 2 counts from the end, as SEEK_END does: 36 bytes less 2 gives position 34. The
    // second stream stays at 2 and goes on with "CD".
    first->seek(-2, 2);
    EXPECT_EQ(first->tell(), 34);
    EXPECT_EQ(second->tell(), 2);
    EXPECT_EQ(second->read(b, 2, 1), 1u);
    EXPECT_EQ(std::string(b, 2), "CD");
}

TEST_P(ResourceLibraryTest, RWopsReadsTheDataFileAndCloseReleasesIt)
{
    // A plain pointer, since a StreamPtr would close the stream again after SDL_RWclose has done
    // so.
    DataStream* stream = library().openData("letters.bin");
    ASSERT_NE(stream, nullptr);
    SDL_RWops* rw = stream->toRWops();
    ASSERT_NE(rw, nullptr);
    // One byte more than the file's 36, so the text stays zero-terminated for EXPECT_STREQ.
    char text[37] = {};
    EXPECT_EQ(SDL_RWseek(rw, 0, RW_SEEK_END), 36);
    EXPECT_EQ(SDL_RWseek(rw, 26, RW_SEEK_SET), 26);
    // Asks for more than is left: from position 26 only 36 - 26 = 10 bytes remain, and the short
    // count is the result.
    EXPECT_EQ(SDL_RWread(rw, text, 1, 36), 10);
    EXPECT_STREQ(text, "0123456789");
    // The stream belongs to the SDL stream now; closing it releases both (a leak or a
    // double release shows up under the address sanitizer).
    EXPECT_EQ(SDL_RWclose(rw), 0);
}

TEST_P(ResourceLibraryTest, ListsEveryDataFileWithItsSize)
{
    // The empty file is listed with size 0, although opening it by name gives null.
    std::vector<DataEntry> entries = library().dataEntries();
    ASSERT_EQ(entries.size(), 4u);
    std::vector<std::pair<std::string, int32_t>> seen;
    for (const DataEntry& entry : entries)
        seen.emplace_back(foldDataName(entry.name), entry.size);
    std::vector<std::pair<std::string, int32_t>> expected {
        { "EMPTY.DAT", 0 }, { "ENVS.KXE", 37 }, { "LETTERS.BIN", 36 }, { "LEVEL1.KXL", 10 },
    };
    // Names are folded to one case and sorted first, so the comparison depends on neither the
    // spelling a container keeps nor the order it lists files in.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, expected);
}

TEST_P(ResourceLibraryTest, BytesStayUnchangedUntilClose)
{
    const uint8_t* before = nullptr;
    int32_t size = 0;
    ASSERT_TRUE(library().findData("level1.kxl", before, size));
    // Replacing the file on disk must not change or move bytes already handed out.
    std::string onDisk = GetParam() == ContainerKind::Folder ? m_path + "/Level1.kxl" : m_path;
    // Writing beside the file and renaming puts a new file under the old name, while the old one
    // lives on for whoever has it open. Writing in place would truncate the very file the library
    // opened.
    std::string replacement = onDisk + ".new";
    writeBytes(replacement, std::vector<uint8_t>(100, 'x'));
    ASSERT_EQ(::rename(replacement.c_str(), onDisk.c_str()), 0);

    const uint8_t* after = nullptr;
    int32_t sizeAfter = 0;
    ASSERT_TRUE(library().findData("LEVEL1.KXL", after, sizeAfter));
    // The address must match, not just the text, since callers may still hold the first pointer.
    // The size stays 10, not the replacement's 100.
    EXPECT_EQ(after, before);
    EXPECT_EQ(sizeAfter, 10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(before), 10), "level one\n");

    // Nor does giving the pages read so far back to the system: they come back, from the
    // file the library opened, at the same place.
    library().releaseReadPages();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(before), 10), "level one\n");
    ASSERT_TRUE(library().findData("level1.kxl", after, sizeAfter));
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Containers, ResourceLibraryTest,
    ::testing::Values(ContainerKind::Library, ContainerKind::Folder), kindName);

TEST(ResourceLibrary, FailedOpenLeavesTheLibraryClosed)
{
    TempFolder temp;
    ResourceLibrary& library = ResourceLibrary::instance();
    ASSERT_TRUE(library.open(fixtureFolder()));
    std::string notALibrary = temp.file("notes.dll");
    writeBytes(notALibrary, { 'n', 'o', 't', ' ', 'a', ' ', 'l', 'i', 'b' });
    std::string emptyFile = temp.file("empty.dll");
    writeBytes(emptyFile, {});
    for (const std::string& path : { std::string(), temp.file("missing.dll"), notALibrary, emptyFile,
             std::string("/dev/null") }) {
        // Opened again on each round, so every bad path meets an open library and the checks below
        // show that a failed open also drops the earlier one.
        ASSERT_TRUE(library.open(fixtureFolder()));
        EXPECT_FALSE(library.open(path)) << path;
        EXPECT_FALSE(library.isOpen());
        EXPECT_EQ(library.path(), "");
        EXPECT_EQ(library.openData("envs.kxe"), nullptr);
        EXPECT_TRUE(library.dataEntries().empty());
    }
    // The last failed open has already left the library closed, so both calls show that closing a
    // closed library does no harm.
    library.close();
    library.close();
    EXPECT_FALSE(library.isOpen());
}

TEST(ReadDataFile, DiskPathsAndLibraryNames)
{
    TempFolder temp;
    ResourceLibrary& library = ResourceLibrary::instance();
    std::string pack = temp.file("Resources.dll");
    writeBytes(pack, packFolder(fixtureFolder()));
    ASSERT_TRUE(library.open(pack));

    // A file named like a data file sits in the current folder: a plain name still reads
    // the library, an absolute path or a name with a colon reads the disk.
    writeBytes(temp.file("envs.kxe"), { 'd', 'i', 's', 'k' });
    writeBytes(temp.file("save:one.kxe"), { 's', 'a', 'v', 'e' });
    // The current folder belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(::chdir(temp.path().c_str()), 0);

    // Gives a missing result a text of its own, so that it can't be mistaken for a file read as
    // zero bytes, which would give "".
    auto text = [](const std::optional<std::vector<uint8_t>>& bytes) {
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
    };
    EXPECT_EQ(text(readDataFile("envs.kxe")), "<xui>\n  <frame id=\"fixture\"/>\n</xui>\n");
    EXPECT_EQ(text(readDataFile("LEVEL1.kxl")), "level one\n");
    EXPECT_EQ(text(readDataFile(temp.file("envs.kxe"))), "disk");
    // This name is relative, so it is found only because the current folder is now the temporary
    // one.
    EXPECT_EQ(text(readDataFile("save:one.kxe")), "save");
    EXPECT_EQ(text(readDataFile("empty.dat")), "<none>") << "an empty data file is no data file";
    EXPECT_EQ(text(readDataFile("missing.kxe")), "<none>");
    EXPECT_EQ(text(readDataFile(temp.file("missing.kxe"))), "<none>");
    EXPECT_EQ(text(readDataFile(temp.path())), "<none>") << "a folder is not a file";
    EXPECT_EQ(text(readDataFile("")), "<none>");

    // Closing the library takes away the plain names only; disk paths are read without it.
    library.close();
    EXPECT_EQ(text(readDataFile("envs.kxe")), "<none>") << "no library, no data files";
    EXPECT_EQ(text(readDataFile(temp.file("envs.kxe"))), "disk");
    ASSERT_EQ(::chdir(previous), 0);
}
