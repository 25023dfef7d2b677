#pragma once

#include "platform/InputEvent.h"

namespace quillory {

// Pointer positions travel as 16-bit values; a position left of or above a container's
// origin arrives wrapped round and is read back as the negative number it stands for.
inline int pointerX(const InputEvent& event)
{
    return static_cast<int16_t>(event.x);
}

inline int pointerY(const InputEvent& event)
{
    return static_cast<int16_t>(event.y);
}

// The left mouse button: its number in button events, its bit in motion events.
constexpr uint8_t LeftButton = 1;

}
