#pragma once

#include "platform/ShellEvent.h"

#include <cstdint>

namespace quillory {

// The shell's view of SDL's event queue and clock.
namespace eventSource {

// Collects what the window system has reported since the last call.
void pump();

// Takes the next event collected by pump, translated; false when none is left. Taking does
// not ask the window system again, so draining the queue costs one pump, not one per event.
bool take(ShellEvent& event);

// Milliseconds since SDL started; wraps around after about 49 days.
uint32_t ticks();

// Sleeps for about `milliseconds`, giving the processor up meanwhile.
void sleepFor(uint32_t milliseconds);

// Sleeps until the window system has something to report or `milliseconds` have passed,
// whichever comes first. Without a window system to watch it simply sleeps.
void waitForInput(uint32_t milliseconds);

}

}
