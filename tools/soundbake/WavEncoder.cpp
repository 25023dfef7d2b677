/*
 * Serialises an AudioBuffer into a complete WAV image in memory: a 44-byte header, then the
 * samples in buffer order, all built from little-endian writes.
 */
#include "WavEncoder.h"

#include <algorithm>
#include <cmath>

namespace quillory {

namespace {

void put16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<uint8_t>& out, uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Copies exactly four characters, so a shorter tag would read past its end.
void putTag(std::vector<uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

}

std::vector<uint8_t> encodeWav(const AudioBuffer& buffer)
{
    const uint32_t channels = static_cast<uint32_t>(buffer.channels);
    const uint32_t dataBytes = static_cast<uint32_t>(buffer.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36, plus the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, channels);
    put32(out, AudioBuffer::sampleRate);
    put32(out, AudioBuffer::sampleRate * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float sample : buffer.samples) {
        long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        // Going through int16_t gives two's complement: -1 is stored as FF FF.
        put16(out, static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xFFFF);
    }
    return out;
}

}
