#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quillory::audio {

// A whole sound in the output format: 44100 Hz, stereo, interleaved signed 16-bit values.
struct Pcm {
    std::vector<int16_t> samples;

    size_t frames() const { return samples.size() / 2; }
};

// The container of a sound file, recognised by its first bytes.
enum class SoundFormat { Unknown, Wav, OggVorbis };

SoundFormat detectFormat(const uint8_t* data, size_t size);

// Whether the bytes look like a sound decodePcm reads, judged by the headers alone: a WAV
// with a usable format and a data chunk that is not empty, or an Ogg Vorbis file whose
// headers open. A file that passes may still fail to decode.
bool looksDecodable(const uint8_t* data, size_t size);

// Decodes a whole WAV or Ogg Vorbis file into the output format. Nothing when the bytes are
// not a sound this mixer reads, or it holds no frames.
std::optional<Pcm> decodePcm(const uint8_t* data, size_t size);

}
