#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillory {

// Replaces the file at `path` with `size` bytes so that readers see either the old file or
// the whole new one, never a part: the bytes go to a temporary file in the same folder,
// reach the disk, and the temporary file is then renamed over `path`. On failure the old
// file is left as it was, the temporary file is removed and `error` (when given) says why.
bool writeFileAtomically(const std::string& path, const void* data, size_t size,
    std::string* error = nullptr);
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
    std::string* error = nullptr);

// The name of the file that `fileName` is a temporary file of ("match.wav" for
// "match.wav.tmp.812.0"), or an empty string when it is not one writeFileAtomically makes.
std::string temporaryFileTarget(const std::string& fileName);
// Deletes the temporary files that writers stopped before their rename left in `folder`
// for the files named in `targets`. Temporary files of other files are left alone: another
// program may be writing them into the same folder right now.
void removeLeftoverTemporaries(const std::string& folder, const std::vector<std::string>& targets);

}
