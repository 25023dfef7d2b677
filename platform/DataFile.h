#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillory {

// Reads a whole file into memory. A name that is an absolute path ("/...") or contains a
// colon is a file on disk; any other name is a data file of the resource library, whatever
// exists on disk under that name. Nothing when it is missing or cannot be read whole.
std::optional<std::vector<uint8_t>> readDataFile(const std::string& name);

}
