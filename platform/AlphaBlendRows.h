#pragma once

#include <cstdint>

namespace quillory {

// How the source's channels sit relative to the target's.
enum class ChannelOrder {
    Same,           // every channel in the same byte
    SwappedRedBlue, // red and blue trade bytes (our pictures onto SDL's screen)
    Other,          // any other arrangement of whole bytes
};

// Everything one blended copy needs, worked out once per copy.
struct BlendSetup {
    // Shifts that move each source channel (red, green, blue, alpha) into the target's
    // byte for it; a target without alpha counts its unused byte as the alpha byte.
    int sourceShift[4] { 0, 8, 16, 24 };
    int targetShift[4] { 0, 8, 16, 24 };
    ChannelOrder order { ChannelOrder::Same };
    uint32_t surfaceAlpha { 255 };
};

// The inner loops of the game's alpha blend over a rectangle of 32-bit pixels. They pick
// the widest vector unit the processor has at run time.
class AlphaBlendRows {
public:
    static void blend(const uint8_t* sourceRow, int sourcePitch, uint8_t* targetRow,
        int targetPitch, int width, int height, const BlendSetup& setup);
};

}
