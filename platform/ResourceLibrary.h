#pragma once

#include "platform/DataContainer.h"
#include "platform/DataStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quillory {

// The process-wide library of read-only data files, looked up by file name without regard
// to letter case. The bytes of every data file stay valid and unchanged until close().
class ResourceLibrary {
public:
    static ResourceLibrary& instance();

    // Closes any open library, then opens the one at `path`: a resource library file or a
    // directory of data files. False when it cannot be opened; the library is then closed.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return m_state == 2; }
    const std::string& path() const { return m_path; }

    // A new stream over the named data file, positioned at 0, or null when there is no such
    // file, it is empty, or no library is open. The caller ends it with close().
    DataStream* openData(const std::string& name);

    // The bytes of the named data file, or false when it is missing or empty. The bytes
    // belong to the library.
    bool findData(const std::string& name, const uint8_t*& data, int32_t& size) const;

    // Gives the memory of the data read so far back to the system where it can be read
    // again (a library file's pages); the bytes stay valid and unchanged. The game calls it
    // after the bursts of reading at start-up and on each new screen, so that pictures
    // decoded once and headers read once do not stay counted as its memory.
    void releaseReadPages() const;

    // Every data file of the open library with its size, sorted by name; empty when closed.
    std::vector<DataEntry> dataEntries() const;

    ~ResourceLibrary();

private:
    ResourceLibrary() = default;
    class Container;

    int32_t m_state { 0 };
    std::string m_path;
    std::unique_ptr<Container> m_container;
};

}
