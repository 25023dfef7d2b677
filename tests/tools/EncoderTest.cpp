/*
 * Encodes short buffers as WAV and Ogg Vorbis and checks what a separate decoder, SDL or
 * libvorbisfile, gets back: format, length and sample values. The test tones come from sine;
 * decodeOgg feeds the encoded bytes to libvorbisfile through readMemory and gathers the result
 * interleaved, as AudioBuffer holds it, so original and decoded samples compare index by index.
 */
#include "OggEncoder.h"
#include "WavEncoder.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>

using namespace quillory;

namespace {

AudioBuffer sine(int channels, size_t frames, double hertz, float level)
{
    AudioBuffer buffer(channels, frames);
    for (size_t i = 0; i < frames; ++i) {
        // Channel c sounds at (c + 1) times the pitch, 330 Hz on the left and 660 on the right, so
        // swapped or mixed channels cannot pass for the original.
        for (int c = 0; c < channels; ++c)
            buffer.at(i, c) = level * static_cast<float>(std::sin(2 * M_PI * hertz * (c + 1) * i / AudioBuffer::sampleRate));
    }
    return buffer;
}

// Reads the bytes back with libvorbisfile, the decoder the game itself uses.
struct MemoryReader {
    const std::vector<uint8_t>* bytes;
    size_t position { 0 };
};

size_t readMemory(void* into, size_t size, size_t count, void* source)
{
    auto* reader = static_cast<MemoryReader*>(source);
    size_t wanted = size * count;
    size_t left = reader->bytes->size() - reader->position;
    size_t n = std::min(wanted, left);
    std::memcpy(into, reader->bytes->data() + reader->position, n);
    reader->position += n;
    return size ? n / size : 0;
}

AudioBuffer decodeOgg(const std::vector<uint8_t>& bytes, long& rate)
{
    MemoryReader reader { &bytes };
    // Without a seek callback libvorbisfile reads the bytes as a stream, once from front to back;
    // without a close callback the vector stays the caller's.
    ov_callbacks callbacks { readMemory, nullptr, nullptr, nullptr };
    OggVorbis_File file;
    AudioBuffer out;
    rate = 0;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
        return out;
    vorbis_info* info = ov_info(&file, -1);
    out.channels = info->channels;
    rate = info->rate;
    float** pcm = nullptr;
    int section = 0;
    long frames = 0;
    // 0 means the end and a negative value an error. Both end the loop, so a damaged stream comes
    // out short and fails the caller's frame count.
    while ((frames = ov_read_float(&file, &pcm, 4096, &section)) > 0) {
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < out.channels; ++c)
                out.samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    return out;
}

}

TEST(WavEncoder, SdlReadsBackTheSamples)
{
    AudioBuffer buffer(1, 5);
    buffer.samples = { 0.0f, 0.5f, -0.5f, 1.7f, -3.0f }; // The last two clip.
    std::vector<uint8_t> bytes = encodeWav(buffer);

    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_NE(SDL_LoadWAV_RW(stream, 1, &format, &data, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(format.freq, 44100);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    ASSERT_EQ(length, 10u);
    int16_t samples[5];
    std::memcpy(samples, data, sizeof samples);
    SDL_FreeWAV(data);
    // Full scale is 32767 both ways: 0.5 gives 16383.5, which rounds away from zero to 16384, and
    // -3.0 clips to -1.0, so to -32767 and not -32768.
    EXPECT_EQ(samples[0], 0);
    EXPECT_EQ(samples[1], 16384);
    EXPECT_EQ(samples[2], -16384);
    EXPECT_EQ(samples[3], 32767);
    EXPECT_EQ(samples[4], -32767);
}

TEST(WavEncoder, KeepsStereoFrames)
{
    std::vector<uint8_t> bytes = encodeWav(sine(2, 100, 440, 0.5f));
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &length), nullptr);
    SDL_FreeWAV(data);
    EXPECT_EQ(format.channels, 2);
    // 100 frames of 2 channels at 2 bytes a sample.
    EXPECT_EQ(length, 400u);
}

TEST(OggEncoder, DecodesToTheSameLengthAndSound)
{
    // An odd length that ends in the middle of a Vorbis block: the decoder must stop exactly
    // there, or a looping track would gain a gap at every turn.
    const size_t frames = 44100 + 1234;
    AudioBuffer original = sine(2, frames, 330, 0.5f);
    std::vector<uint8_t> bytes = encodeOgg(original, 0.4f, "Test tone");
    ASSERT_FALSE(bytes.empty());

    long rate = 0;
    AudioBuffer decoded = decodeOgg(bytes, rate);
    EXPECT_EQ(rate, 44100);
    ASSERT_EQ(decoded.channels, 2);
    ASSERT_EQ(decoded.frames(), frames);
    double error = 0.0;
    for (size_t i = 0; i < decoded.samples.size(); ++i)
        error += std::pow(decoded.samples[i] - original.samples[i], 2);
    // The tone's own RMS is about 0.35. A delay of a single frame would already give an error near
    // 0.026, so the limit checks alignment as well as quality.
    double errorRms = std::sqrt(error / static_cast<double>(decoded.samples.size()));
    EXPECT_LT(errorRms, 0.01) << "a clean tone should survive the encoder almost untouched";
}

TEST(OggEncoder, SameSamplesGiveTheSameBytes)
{
    AudioBuffer buffer = sine(2, 20000, 500, 0.3f);
    EXPECT_EQ(encodeOgg(buffer, 0.4f, "A"), encodeOgg(buffer, 0.4f, "A"));
}
