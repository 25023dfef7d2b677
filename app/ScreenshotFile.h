#pragma once

#include <string>

namespace quillory {

// The screenshot that --screenshot PATH asks for. It replaces PATH only when PATH is a
// regular file or does not exist yet: a FIFO, device, folder or symbolic link there is
// left alone, since renaming a new file over it would destroy what it is.
class ScreenshotFile {
public:
    // Why PATH must not take the screenshot; empty when it is a regular file or free.
    static std::string problemWith(const std::string& path);
};

}
