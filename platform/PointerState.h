#pragma once

#include <cstdint>

namespace quillory {

// Where the pointer is on the canvas and which buttons are held (bit 0 the left button).
struct PointerState {
    int32_t x { 0 };
    int32_t y { 0 };
    uint8_t buttons { 0 };
};

// The pointer as the window system last reported it; all zero before the video starts.
PointerState readPointerState();

}
