#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quillory {

// One data file held by a container: its name as stored and its size in bytes.
struct DataEntry {
    std::string name;
    int32_t size { 0 };
};

// A read-only set of named data files, looked up without regard to letter case. The bytes a
// container hands out stay valid and unchanged for as long as the container lives.
class DataContainer {
public:
    virtual ~DataContainer() = default;

    // The bytes of the named data file, or false when there is no such file. A file of size
    // 0 is found, with a size of 0.
    virtual bool find(const std::string& name, const uint8_t*& data, int32_t& size) const = 0;
    // Every data file, in the container's own order (sorted by stored name).
    virtual std::vector<DataEntry> entries() const = 0;
    // Lets the system take back the memory that holds the data read so far, where it can
    // read it again: the bytes stay valid and unchanged, and come back when next read.
    virtual void releaseReadPages() const { }
};

// Opens a directory of data files or a resource library file; null when `path` is neither
// or is malformed.
std::unique_ptr<DataContainer> openDataContainer(const std::string& path);

// The lookup key of a data file name: every letter in its upper-case form, as Windows
// compares resource names.
std::string foldDataName(const std::string& name);

}
