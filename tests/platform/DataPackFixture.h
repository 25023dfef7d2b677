#pragma once

// Helpers shared by the data library tests: a temporary folder and the fixture data pack.

#include "platform/DirectoryContainer.h"
#include "platform/PeResourceWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quillory::testing {

// The folder of small data files that the library tests pack and open.
inline std::string fixtureFolder()
{
    return std::string(QUILLORY_FIXTURES) + "/datapack";
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-test-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()))
            m_path = name.data();
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The fixture folder as a resource library image, made by the same writer the pack tool uses.
inline std::vector<uint8_t> packFolder(const std::string& folder,
    PeResourceWriter::NameCase nameCase = PeResourceWriter::NameCase::Upper)
{
    std::unique_ptr<DirectoryContainer> files = DirectoryContainer::open(folder);
    EXPECT_TRUE(files) << folder;
    PeResourceWriter writer(nameCase);
    std::string error;
    for (const DataEntry& entry : files ? files->entries() : std::vector<DataEntry>()) {
        const uint8_t* data = nullptr;
        int32_t size = 0;
        EXPECT_TRUE(files->find(entry.name, data, size)) << entry.name;
        EXPECT_TRUE(writer.add(entry.name, std::vector<uint8_t>(data, data + size), error)) << error;
    }
    std::optional<std::vector<uint8_t>> image = writer.build(error);
    EXPECT_TRUE(image) << error;
    return image.value_or(std::vector<uint8_t>());
}

}
