/*
 * Checks that the program finds its own folder and that the data pack lookup starts from there, by
 * putting a two-byte Resources.dll in a candidate place and asking again. The two lookup tests
 * write beside the real test program, so they first assert that no pack is there and delete theirs
 * before comparing.
 */
#include "platform/ProgramFolder.h"

#include "platform/DataPackFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace quillory;
using namespace quillory::testing;

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram)
{
    std::string folder = programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(folder.front(), '/') << "an absolute folder, whatever the current folder is";
    // The link /proc/self/exe names the running executable, and canonical follows it to the real
    // file.
    std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    EXPECT_EQ(folder, self.parent_path().string() + "/");
}

TEST(ProgramFolder, DataPackBesideTheProgramComesFirst)
{
    std::string beside = programFolder() + "Resources.dll";
    ASSERT_FALSE(std::filesystem::exists(beside)) << "a stray data pack sits beside the test program";
    EXPECT_EQ(defaultDataPackPath(), std::string(QUILLORY_DATA_DIR) + "/Resources.dll");

    writeBytes(beside, { 'M', 'Z' });
    std::string found = defaultDataPackPath();
    ::unlink(beside.c_str());
    EXPECT_EQ(found, beside);
}

TEST(ProgramFolder, InstalledDataFolderBesideTheProgramsPrefixComesNext)
{
    std::filesystem::path shared = std::filesystem::path(programFolder()) / ".." / "share" / "quillory";
    ASSERT_FALSE(std::filesystem::exists(shared / "Resources.dll")) << "a stray data pack in " << shared;
    // Must be read before create_directories, or the clean-up would never know that this test made
    // the folder.
    bool madeFolder = !std::filesystem::exists(shared);
    std::filesystem::create_directories(shared);
    writeBytes((shared / "Resources.dll").string(), { 'M', 'Z' });
    std::string found = defaultDataPackPath();
    std::filesystem::remove(shared / "Resources.dll");
    if (madeFolder) {
        std::filesystem::remove(shared);
        std::filesystem::remove(shared.parent_path());
    }
    // The lookup does not resolve the dots: for /a/bin/ it gives
    // /a/bin/../share/quillory/Resources.dll.
    EXPECT_EQ(found, programFolder() + "../share/quillory/Resources.dll");
}
