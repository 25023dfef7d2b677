/*
 * Checks a folder opened as a container: which names it lists, how it looks a name up, and what it
 * still answers once files are deleted. Each test builds a temporary folder, opens it and reads
 * contents back through a helper that turns a lookup into a string.
 */
#include "platform/DirectoryContainer.h"

#include "platform/DataPackFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

std::string found(const DirectoryContainer& files, const std::string& name)
{
    const uint8_t* data = nullptr;
    int32_t size = 0;
    if (!files.find(name, data, size))
        return "<none>";
    return std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
}

}

TEST(DirectoryContainer, ListsRegularFilesOnly)
{
    TempFolder temp;
    writeBytes(temp.file("b.kxe"), { 'b' });
    writeBytes(temp.file("a.png"), { 'a', 'a' });
    std::filesystem::create_directory(temp.file("sub"));
    writeBytes(temp.file("sub/inner.kxe"), { 'i' });
    // Link targets are relative to the link's folder. link.png is listed with its target's size,
    // 2, while a link that leads nowhere is left out.
    ASSERT_EQ(::symlink("a.png", temp.file("link.png").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", temp.file("dangling.png").c_str()), 0);

    std::unique_ptr<DirectoryContainer> files = DirectoryContainer::open(temp.path());
    ASSERT_TRUE(files);
    std::vector<std::string> names;
    for (const DataEntry& entry : files->entries())
        names.push_back(entry.name + ":" + std::to_string(entry.size));
    EXPECT_EQ(names, (std::vector<std::string> { "a.png:2", "b.kxe:1", "link.png:2" }));
    EXPECT_EQ(found(*files, "sub"), "<none>");
    EXPECT_EQ(found(*files, "sub/inner.kxe"), "<none>");
    // The lookup ignores case and then follows the link, so the bytes are those of a.png.
    EXPECT_EQ(found(*files, "LINK.PNG"), "aa");
    EXPECT_FALSE(DirectoryContainer::open(temp.file("missing")));
    EXPECT_FALSE(DirectoryContainer::open(temp.file("b.kxe")));
}

TEST(DirectoryContainer, ExactNameWinsOverOneThatDiffersInCase)
{
    TempFolder temp;
    // Needs a case-sensitive file system, or the second write would replace the first.
    writeBytes(temp.file("Envs.kxe"), { 'm', 'i', 'x' });
    writeBytes(temp.file("envs.kxe"), { 'l', 'o', 'w' });
    std::unique_ptr<DirectoryContainer> files = DirectoryContainer::open(temp.path());
    ASSERT_TRUE(files);
    EXPECT_EQ(found(*files, "envs.kxe"), "low");
    EXPECT_EQ(found(*files, "Envs.kxe"), "mix");
    // Neither is exact: the first in name order answers.
    EXPECT_EQ(found(*files, "ENVS.KXE"), "mix");
}

TEST(DirectoryContainer, FileRemovedAfterOpeningIsNotFound)
{
    TempFolder temp;
    writeBytes(temp.file("kept.kxe"), { 'k' });
    writeBytes(temp.file("gone.kxe"), { 'g' });
    std::unique_ptr<DirectoryContainer> files = DirectoryContainer::open(temp.path());
    ASSERT_TRUE(files);
    // This lookup reads the bytes while the file exists; gone.kxe is only listed, so deleting it
    // makes its lookup fail.
    EXPECT_EQ(found(*files, "kept.kxe"), "k");
    ::unlink(temp.file("gone.kxe").c_str());
    ::unlink(temp.file("kept.kxe").c_str());
    EXPECT_EQ(found(*files, "gone.kxe"), "<none>");
    EXPECT_EQ(found(*files, "kept.kxe"), "k") << "bytes read once stay";
}
