#include "platform/LocalFile.h"

#include "DataPackFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace quillory;

// Only regular files are read; a FIFO is refused at once instead of waiting for a writer
// that never comes, and so are folders.
TEST(LocalFile, ReadsRegularFilesAndRefusesEverythingElseWithoutWaiting)
{
    quillory::testing::TempFolder folder;
    const std::string plain = folder.file("script.txt");
    std::ofstream(plain) << "1 quit\n";
    const std::string fifo = folder.file("script.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_EQ(readLocalFile(plain), std::optional<std::string>("1 quit\n"));
    EXPECT_FALSE(readLocalFile(fifo));
    EXPECT_FALSE(readLocalFile(folder.path()));
    EXPECT_FALSE(readLocalFile(folder.file("missing.txt")));
}
