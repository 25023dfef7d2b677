/*
 * Appends printf-style lines to a file while logging is enabled and a path is set. The settings
 * live in one process-wide state, built on first use, when the environment is read.
 */
#include "platform/DiagnosticLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace quillory {

namespace {

    struct LogState {
        std::string path;
        bool enabled { false };
        bool overridden { false };

        LogState()
        {
            // An unset or empty variable leaves the setters in control. Otherwise overridden turns
            // setPath and setEnabled into no-ops.
            if (const char* forced = std::getenv("QUILLORY_TRACE_LOG"); forced && *forced) {
                path = forced;
                enabled = true;
                overridden = true;
            }
        }
    };

    LogState& state()
    {
        static LogState s;
        return s;
    }

}

void DiagnosticLog::setPath(const std::string& path)
{
    if (!state().overridden)
        state().path = path;
}

void DiagnosticLog::setEnabled(bool enabled)
{
    if (!state().overridden)
        state().enabled = enabled;
}

bool DiagnosticLog::isActive()
{
    return state().enabled && !state().path.empty();
}

void DiagnosticLog::write(const char* format, ...)
{
    if (!isActive())
        return;
    // A file that cannot be opened costs only this line; the next write tries again.
    std::FILE* file = std::fopen(state().path.c_str(), "a");
    if (!file)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
    std::fputc('\n', file);
    std::fclose(file);
}

}
