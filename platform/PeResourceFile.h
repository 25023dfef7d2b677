#pragma once

#include "platform/DataContainer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace quillory {

// A Windows resource library (a PE/COFF image, 32 or 64 bit) whose resources of the named
// type "RAWDATA" are the data files, one named resource each. The file is mapped read-only
// and every header, section, directory and offset is checked against its size before use,
// so a truncated or corrupt file is refused instead of read outside its bounds.
class PeResourceFile : public DataContainer {
public:
    // Maps and checks the file; null when it cannot be mapped or is malformed.
    static std::unique_ptr<PeResourceFile> open(const std::string& path);
    // Checks an image already in memory; the bytes are not copied and must outlive the
    // result. Null when the image is malformed.
    static std::unique_ptr<PeResourceFile> parse(const uint8_t* bytes, size_t size);

    ~PeResourceFile() override;
    PeResourceFile(const PeResourceFile&) = delete;
    PeResourceFile& operator=(const PeResourceFile&) = delete;

    bool find(const std::string& name, const uint8_t*& data, int32_t& size) const override;
    std::vector<DataEntry> entries() const override;
    // The file's pages are unmapped from the process; reading maps them in again from the
    // file, unchanged (the mapping is private and never written).
    void releaseReadPages() const override;

private:
    PeResourceFile(const uint8_t* bytes, size_t size);
    class Parser;

    struct Resource {
        std::string name;
        size_t offset { 0 };
        int32_t size { 0 };
    };

    const uint8_t* m_bytes { nullptr };
    size_t m_size { 0 };
    void* m_mapping { nullptr };
    std::vector<Resource> m_resources;
    std::unordered_map<std::string, size_t> m_index;
};

}
