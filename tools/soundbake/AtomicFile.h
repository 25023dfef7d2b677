#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillory {

// Writes the bytes beside the target under a temporary name and renames it over the
// target, so a crash or a full disk never leaves a half-written sound in the pack folder.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

}
