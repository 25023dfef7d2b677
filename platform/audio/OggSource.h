#pragma once

#include "platform/Audio.h"

#include <vorbis/vorbisfile.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace quillory::audio {

// An Ogg Vorbis sound decoded while it plays, reading the file's bytes in place, and
// converted to the output format on the fly (channels mixed down or doubled, the rate
// changed by linear interpolation). It never allocates after open(), so the mixer may read
// it on the audio thread. A decoding error ends the sound quietly.
class OggSource {
public:
    // Null when the bytes are not an Ogg Vorbis file. The bytes must outlive the source.
    static std::unique_ptr<OggSource> open(const uint8_t* data, size_t size);
    ~OggSource();

    OggSource(const OggSource&) = delete;
    OggSource& operator=(const OggSource&) = delete;

    // Writes up to `frames` stereo frames into `out`; fewer once the sound has ended (at
    // its end without looping, or at a decoding error).
    int read(int16_t* out, int frames, Looping looping);
    // Lets `frames` output frames of a looping sound pass unheard: nothing is decoded now;
    // the next read seeks to where the sound has got to. Returns `frames` (0 once ended).
    int skipLooping(int frames);
    // Back to the first frame; false (and ended) when the file cannot seek there.
    bool rewind();
    bool ended() const { return m_ended; }

private:
    OggSource() = default;
    bool nextFrame(int16_t frame[2], Looping looping);
    // Seeks to the place that the skipped frames have reached, looping over the length.
    void catchUpSkipped();
    bool refill(Looping looping);

    static size_t readBytes(void* destination, size_t size, size_t count, void* source);
    static int seekBytes(void* source, ogg_int64_t offset, int whence);
    static long tellBytes(void* source);

    const uint8_t* m_data { nullptr };
    size_t m_size { 0 };
    size_t m_offset { 0 };

    OggVorbis_File m_file {};
    bool m_fileOpen { false };

    // One block of decoded values in the file's own channel layout and rate.
    std::array<int16_t, 8192> m_decoded {};
    int m_decodedFrames { 0 };
    int m_decodedIndex { 0 };
    int m_channels { 0 };
    double m_step { 1.0 };

    // The interpolation between the two source frames around the output position.
    int16_t m_current[2] { 0, 0 };
    int16_t m_next[2] { 0, 0 };
    double m_fraction { 0.0 };
    bool m_primed { false };
    bool m_ended { false };
    // Output frames let pass by skipLooping and not yet sought.
    int64_t m_skipped { 0 };
};

}
