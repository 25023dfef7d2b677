#pragma once

#include <string>

namespace quillory {

// The game's global diagnostic log: a file path and an on/off switch. Each line opens the
// file for appending, writes and closes it, so a crash loses nothing already logged. The
// game switches it off at start and sets no path, so normally nothing is written.
//
// For developers, the environment variable QUILLORY_TRACE_LOG=<file> switches the log on
// with that file whatever the game sets, to follow invalidation and drawing frame by frame.
class DiagnosticLog {
public:
    static void setPath(const std::string& path);
    static void setEnabled(bool enabled);
    // True when lines would be written; callers test it before formatting costly lines.
    static bool isActive();
    static void write(const char* format, ...) __attribute__((format(printf, 1, 2)));
};

}
