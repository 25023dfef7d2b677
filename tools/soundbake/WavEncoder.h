#pragma once

#include "AudioBuffer.h"

#include <cstdint>
#include <vector>

namespace quillory {

// A RIFF WAVE file of 16-bit PCM at 44100 Hz with the buffer's channels. Samples are
// rounded to the nearest step and clipped at full scale.
std::vector<uint8_t> encodeWav(const AudioBuffer&);

}
