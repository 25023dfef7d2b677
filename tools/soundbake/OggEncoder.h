#pragma once

#include "AudioBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillory {

// An Ogg Vorbis file of the buffer (variable bit rate at the given quality, -0.1 to 1.0).
// The stream serial number is fixed, so the same samples always give the same bytes.
// Empty on an encoder failure.
std::vector<uint8_t> encodeOgg(const AudioBuffer&, float quality, const std::string& title);

}
