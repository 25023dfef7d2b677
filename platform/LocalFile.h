#pragma once

#include <optional>
#include <string>

namespace quillory {

// The whole content of a regular file on disk, or nothing when it cannot be read or is a
// FIFO, device, socket or folder (those are never waited on).
std::optional<std::string> readLocalFile(const std::string& path);

}
