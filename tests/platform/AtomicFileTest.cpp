#include "platform/AtomicFile.h"

#include "platform/DataPackFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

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
    ASSERT_TRUE(writeFileAtomically(path, "2nd", 3, &error)) << error;
    EXPECT_EQ(readBytes(path), (std::vector<uint8_t> { '2', 'n', 'd' }));
    ASSERT_TRUE(writeFileAtomically(path, "", 0, &error)) << error;
    EXPECT_TRUE(readBytes(path).empty());
    EXPECT_EQ(filesIn(temp.path()), 1u) << "no temporary file is left behind";

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IRGRP, 0u) << "the file gets the usual rights, not the temporary file's";
}

TEST(AtomicFile, FailureKeepsTheOldFileAndSaysWhy)
{
    TempFolder temp;
    std::string folder = temp.file("folder");
    std::filesystem::create_directory(folder);
    writeBytes(folder + "/kept", { 'o', 'l', 'd' });
    std::string error;
    for (const std::string& path : { temp.file("missing/out.dll"), folder, std::string(), folder + "/" }) {
        error.clear();
        EXPECT_FALSE(writeFileAtomically(path, "new", 3, &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
    EXPECT_EQ(readBytes(folder + "/kept"), (std::vector<uint8_t> { 'o', 'l', 'd' }));
    EXPECT_EQ(filesIn(folder), 1u);
    EXPECT_EQ(filesIn(temp.path()), 1u);
}
