/*
 * Swaps descriptor 2 for /dev/null in the constructor and puts the saved copy back in the
 * destructor.
 */
#include "QuietStandardError.h"

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLORY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define QUILLORY_SANITIZED 1
#endif
#endif
#ifdef QUILLORY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace quillory {

namespace {

    // Where sanitizer reports go; they end the program, so they must reach a reader.
    void sendSanitizerReportsTo([[maybe_unused]] int fd)
    {
#ifdef QUILLORY_SANITIZED
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(fd)));
#endif
    }

}

QuietStandardError::QuietStandardError()
{
    // Text buffered before this point still belongs to the real stream.
    std::fflush(stderr);
    m_saved = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a saved copy the stream could not be restored, so if either descriptor is lacking it
    // stays as it is.
    if (m_saved >= 0 && sink >= 0) {
        sendSanitizerReportsTo(m_saved);
        dup2(sink, STDERR_FILENO);
    }
    if (sink >= 0)
        close(sink);
}

QuietStandardError::~QuietStandardError()
{
    // Flushed while the sink is still in place, so leftover decoder output is dropped.
    std::fflush(stderr);
    if (m_saved >= 0) {
        dup2(m_saved, STDERR_FILENO);
        // Reports must leave m_saved before it is closed.
        sendSanitizerReportsTo(STDERR_FILENO);
        close(m_saved);
    }
}

}
