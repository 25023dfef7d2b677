#pragma once

#include <cstddef>
#include <string>

namespace quillory {

// Replaces the file at `path` with `size` bytes so that readers see either the old file or
// the whole new one, never a part: the bytes go to a temporary file in the same folder,
// reach the disk, and the temporary file is then renamed over `path`. On failure the old
// file is left as it was, the temporary file is removed and `error` (when given) says why.
bool writeFileAtomically(const std::string& path, const void* data, size_t size,
    std::string* error = nullptr);

}
