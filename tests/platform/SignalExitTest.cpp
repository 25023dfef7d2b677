#include "platform/SignalExit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

using namespace quillory;

namespace {

// Stands in for the video library's handler, which queues a quit for the next frame.
void previousHandler(int)
{
    _exit(3);
}

// Like the video library's handler: it notes the quit request and puts itself back.
volatile std::sig_atomic_t g_quitRequests = 0;
void selfReinstallingHandler(int signal)
{
    std::signal(signal, selfReinstallingHandler);
    g_quitRequests = g_quitRequests + 1;
}

// A signal outside a busy stretch goes to the video library's handler, which puts itself
// back; a second one during a load must still end the process at once.
void quitRequestThenSignalDuringALoad(int signal)
{
    std::signal(signal, selfReinstallingHandler);
    SignalExit::install();
    std::raise(signal);
    if (g_quitRequests != 1)
        _exit(4);
    SignalExit::Busy stretch;
    std::raise(signal);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    _exit(0);
}

// Each case runs in a child process of its own, so the handlers never reach the test program.
void raiseAndWait(int signal, bool busy, bool withPrevious)
{
    if (withPrevious)
        std::signal(signal, previousHandler);
    SignalExit::install();
    if (busy) {
        SignalExit::Busy stretch;
        std::raise(signal);
        std::this_thread::sleep_for(std::chrono::seconds(5));
    } else {
        std::raise(signal);
        std::this_thread::sleep_for(std::chrono::seconds(5));
    }
    _exit(0);
}

}

TEST(SignalExit, DuringBusyWorkEitherSignalEndsTheProcessAtOnce)
{
    for (int signal : { SIGTERM, SIGINT }) {
        EXPECT_EXIT(raiseAndWait(signal, true, true), ::testing::ExitedWithCode(128 + signal), "") << signal;
    }
}

TEST(SignalExit, OutsideBusyWorkTheHandlerThatWasThereTakesTheSignal)
{
    for (int signal : { SIGTERM, SIGINT }) {
        EXPECT_EXIT(raiseAndWait(signal, false, true), ::testing::ExitedWithCode(3), "") << signal;
        // With no handler before, the process ends as the signal's default would have it.
        EXPECT_EXIT(raiseAndWait(signal, false, false), ::testing::ExitedWithCode(128 + signal), "") << signal;
    }
}

TEST(SignalExit, StaysInPlaceAfterTheVideoLibrarysHandlerPutItselfBack)
{
    for (int signal : { SIGTERM, SIGINT }) {
        EXPECT_EXIT(quitRequestThenSignalDuringALoad(signal), ::testing::ExitedWithCode(128 + signal), "") << signal;
    }
}
