/*
 * Checks that writing a file replaces it as a whole or leaves everything as it was, and that
 * leftover temporary files are recognised by name and removed. The tests that touch the disk work
 * in a TempFolder of their own and read the results back. They also count or list the folder's
 * entries, so a stray temporary file shows up as one too many.
 */
#include "platform/AtomicFile.h"

#include "platform/DataPackFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

// Counts the direct entries only; a subfolder counts as one and its contents do not count.
size_t filesIn(const std::string& folder)
{
    size_t count = 0;
    for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

}

TEST(AtomicFile, WritesAndReplacesWholeFiles)
{
    TempFolder temp;
    std::string path = temp.file("Resources.dll");
    std::string error;
    ASSERT_TRUE(writeFileAtomically(path, "first", 5, &error)) << error;
    EXPECT_EQ(readBytes(path), (std::vector<uint8_t> { 'f', 'i', 'r', 's', 't' }));
    // Shorter than the first text on purpose: writing over the old bytes in place would leave
    // "2ndst".
    ASSERT_TRUE(writeFileAtomically(path, "2nd", 3, &error)) << error;
    EXPECT_EQ(readBytes(path), (std::vector<uint8_t> { '2', 'n', 'd' }));
    ASSERT_TRUE(writeFileAtomically(path, "", 0, &error)) << error;
    EXPECT_TRUE(readBytes(path).empty());
    EXPECT_EQ(filesIn(temp.path()), 1u) << "no temporary file is left behind";

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The group's read bit tells 0644 from 0600. A umask such as 077 clears it for normally
    // created files too, so the check relies on a usual one such as 022.
    EXPECT_NE(info.st_mode & S_IRGRP, 0u) << "the file gets the usual rights, not the temporary file's";
}

TEST(AtomicFile, FailureKeepsTheOldFileAndSaysWhy)
{
    TempFolder temp;
    std::string folder = temp.file("folder");
    std::filesystem::create_directory(folder);
    writeBytes(folder + "/kept", { 'o', 'l', 'd' });
    std::string error;
    // A parent folder that does not exist, a path that is itself a folder, an empty path, and a
    // path without a file name.
    for (const std::string& path : { temp.file("missing/out.dll"), folder, std::string(), folder + "/" }) {
        // Cleared each time, or the message of an earlier failure would satisfy the check below.
        error.clear();
        EXPECT_FALSE(writeFileAtomically(path, "new", 3, &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
    EXPECT_EQ(readBytes(folder + "/kept"), (std::vector<uint8_t> { 'o', 'l', 'd' }));
    EXPECT_EQ(filesIn(folder), 1u);
    // Only "folder" itself: neither a temporary file nor the folder "missing" was made.
    EXPECT_EQ(filesIn(temp.path()), 1u);
}

TEST(AtomicFile, ByteListsReplaceALongerFileWhole)
{
    TempFolder temp;
    std::string path = temp.file("a.wav");
    writeBytes(path, std::vector<uint8_t>(64, 'o'));
    ASSERT_TRUE(writeFileAtomically(path, std::vector<uint8_t> { 'n', 'e', 'w' }));
    EXPECT_EQ(readBytes(path), (std::vector<uint8_t> { 'n', 'e', 'w' }));
    EXPECT_FALSE(writeFileAtomically(temp.file("missing/b.wav"), std::vector<uint8_t> { 'x' }));
    EXPECT_FALSE(std::filesystem::exists(temp.file("missing"))) << "no folder is made for the file";
    EXPECT_EQ(filesIn(temp.path()), 1u);
}

TEST(AtomicFile, RecognisesItsOwnTemporaryNames)
{
    struct Case {
        const char* name;
        const char* target;
    };
    // An empty target means the name is not a temporary one. The form is a non-empty target,
    // ".tmp." and two groups of digits with a dot between; just the last such ending is cut off,
    // so "a.tmp.1.2.tmp.3.4" gives "a.tmp.1.2".
    const Case cases[] = {
        { "match.wav.tmp.812.0", "match.wav" },
        { "Resources.dll.tmp.1.23", "Resources.dll" },
        { "a.tmp.1.2.tmp.3.4", "a.tmp.1.2" },
        { "x.tmp.7.0", "x" },
        { "match.wav", "" },
        { "match.wav.tmp", "" },
        { "match.wav.tmp.812", "" },
        { "match.wav.tmp.812.", "" },
        { "match.wav.tmp..0", "" },
        { "match.wav.tmp.81a.0", "" },
        { "match.wav.tmp.812.0.1", "" },
        { ".tmp.812.0", "" },
        { ".match.wav.part", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(temporaryFileTarget(c.name), c.target) << c.name;
}

TEST(AtomicFile, RemovesOnlyTheLeftoversOfTheNamedFiles)
{
    TempFolder temp;
    for (const char* name : { "match.wav", "match.wav.tmp.4242.0", "match.wav.tmp.4242.7", "ispy.ogg.tmp.1.0",
             "cards.png.tmp.4243.0", "match.wav.tmp", "notes.txt" })
        writeBytes(temp.file(name), { 'x' });
    // No ispy.ogg exists, yet its leftover has to go. The one of cards.png stays as that name is
    // not listed, and match.wav.tmp stays as it lacks the numbers.
    removeLeftoverTemporaries(temp.path(), { "match.wav", "ispy.ogg" });
    std::vector<std::string> left;
    for (const auto& item : std::filesystem::directory_iterator(temp.path()))
        left.push_back(item.path().filename().string());
    // A directory iterator gives its entries in no set order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string> { "cards.png.tmp.4243.0", "match.wav", "match.wav.tmp", "notes.txt" }));

    // A folder that cannot be read is no fault.
    removeLeftoverTemporaries(temp.file("missing"), { "match.wav" });
}
