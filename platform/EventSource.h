#pragma once

#include "platform/ShellEvent.h"

#include <cstdint>

namespace quillory {

// The shell's view of SDL's event queue and clock.
namespace eventSource {

// Takes the next waiting event, translated; false when none is waiting.
bool poll(ShellEvent& event);

// Milliseconds since SDL started; wraps around after about 49 days.
uint32_t ticks();

// Sleeps for about `milliseconds`, giving the processor up meanwhile.
void sleepFor(uint32_t milliseconds);

}

}
