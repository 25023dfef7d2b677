#pragma once

#include "platform/DataContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace quillory {

// A folder whose regular files are the data files, handy while editing data. The names are
// listed when the folder is opened; only those names are ever looked up, so a name handed
// to find() cannot reach outside the folder. Each file is read whole the first time it is
// asked for and its bytes are then kept, unchanged, until the container goes away, even if
// the file is edited on disk meanwhile.
class DirectoryContainer : public DataContainer {
public:
    static std::unique_ptr<DirectoryContainer> open(const std::string& path);

    bool find(const std::string& name, const uint8_t*& data, int32_t& size) const override;
    std::vector<DataEntry> entries() const override;

private:
    explicit DirectoryContainer(std::string folder);
    const std::vector<uint8_t>* load(size_t index) const;

    std::string m_folder;
    std::vector<DataEntry> m_entries;
    std::unordered_map<std::string, size_t> m_exact;
    std::unordered_map<std::string, size_t> m_folded;
    mutable std::unordered_map<size_t, std::vector<uint8_t>> m_loaded;
};

}
