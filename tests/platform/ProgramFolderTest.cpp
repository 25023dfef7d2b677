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
