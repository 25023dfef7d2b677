/*
 * Reports the real-time clock at the first call alone; a static flag turns later calls away before
 * the environment is read.
 */
#include "platform/StartupTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace quillory {

void traceFirstPicture()
{
    static bool traced = false;
    if (traced)
        return;
    traced = true;
    const char* wanted = std::getenv("QUILLORY_TRACE_STARTUP");
    if (!wanted || std::strcmp(wanted, "1") != 0)
        return;
    timespec now { };
    clock_gettime(CLOCK_REALTIME, &now);
    // Nine padded digits keep the fraction right: 42 ns past second 5 prints as 5.000000042.
    std::fprintf(stderr, "quillory: first picture at %lld.%09ld\n",
        static_cast<long long>(now.tv_sec), now.tv_nsec);
}

}
