#pragma once

#include <cstdint>

namespace quillory {

// Milliseconds since the timer started: the seed source of deals with seed 0 and of shuffles.
uint32_t millisecondTicks();

}
