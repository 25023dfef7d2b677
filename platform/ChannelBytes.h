#pragma once

#include <cstdint>

namespace quillory {

// The byte (0 to 3) of a 32-bit pixel that a channel mask covers, or -1 when the mask is not
// one whole byte. The game's own blitters handle only whole-byte layouts.
inline int byteIndexOf(uint32_t mask)
{
    for (int i = 0; i < 4; ++i) {
        if (mask == (0xFFu << (8 * i)))
            return i;
    }
    return -1;
}

}
