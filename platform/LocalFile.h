#pragma once

#include <optional>
#include <string>

namespace quillory {

// The whole content of a file on disk, or nothing when it cannot be read.
std::optional<std::string> readLocalFile(const std::string& path);

}
