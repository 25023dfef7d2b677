/*
 * Turns the bytes of a WAV or Ogg Vorbis file into one block of samples, choosing the path by the
 * first four bytes. WAV goes through SDL's loader and converter, while Ogg Vorbis is drained from
 * an OggSource until it runs short. The cheaper check picks its path the same way, but walks the
 * WAV chunks itself and for Ogg Vorbis only opens the source. No state is kept between calls.
 */
#include "platform/Audio.h"
#include "platform/audio/OggSource.h"
#include "platform/audio/Pcm.h"

#include <SDL/SDL.h>

#include <cstring>
#include <limits>

namespace quillory::audio {

namespace {

// Longest sound decoded whole: a sample is a short effect, and this bounds the memory a
// damaged or hostile file can claim.
constexpr size_t MaxDecodedFrames = static_cast<size_t>(OutputFrequency) * 60 * 5;

std::optional<Pcm> decodeWav(const uint8_t* data, size_t size)
{
    if (size > static_cast<size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw)
        return std::nullopt;
    SDL_AudioSpec format {};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL free rw even when loading fails, so neither path may close it again.
    if (!SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length))
        return std::nullopt;

    std::optional<Pcm> result;
    SDL_AudioCVT cvt {};
    // A negative result means SDL has no conversion. The division keeps length * len_mult within
    // int: with len_mult 4, length may reach 536870911.
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, 2, OutputFrequency) >= 0
        && length > 0 && cvt.len_mult > 0
        && length <= std::numeric_limits<int>::max() / static_cast<unsigned>(cvt.len_mult)) {
        // SDL converts in place, so the buffer needs room for the largest intermediate result,
        // len_mult times the input.
        std::vector<Uint8> work(static_cast<size_t>(length) * cvt.len_mult);
        std::memcpy(work.data(), buffer, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
            int converted = cvt.needed ? cvt.len_cvt : cvt.len;
            size_t frames = static_cast<size_t>(converted) / 4;
            // A WAV over the limit is refused whole, unlike an Ogg Vorbis file, which is cut.
            if (frames > 0 && frames <= MaxDecodedFrames) {
                Pcm pcm;
                pcm.samples.resize(frames * 2);
                std::memcpy(pcm.samples.data(), work.data(), frames * 4);
                result = std::move(pcm);
            }
        }
    }
    SDL_FreeWAV(buffer);
    return result;
}

std::optional<Pcm> decodeOgg(const uint8_t* data, size_t size)
{
    std::unique_ptr<OggSource> source = OggSource::open(data, size);
    if (!source)
        return std::nullopt;
    Pcm pcm;
    constexpr int Block = 4096;
    // Tested once per block, so a long sound ends at the first multiple of 4096 frames at or past
    // the limit.
    while (pcm.frames() < MaxDecodedFrames) {
        size_t start = pcm.samples.size();
        pcm.samples.resize(start + 2 * Block);
        int got = source->read(pcm.samples.data() + start, Block, Looping::Off);
        pcm.samples.resize(start + 2 * static_cast<size_t>(got));
        // A short block means the end or a decoding error; what came before is kept either way.
        if (got < Block)
            break;
    }
    if (pcm.frames() == 0)
        return std::nullopt;
    pcm.samples.shrink_to_fit();
    return pcm;
}

}

SoundFormat detectFormat(const uint8_t* data, size_t size)
{
    if (!data || size < 4)
        return SoundFormat::Unknown;
    if (std::memcmp(data, "OggS", 4) == 0)
        return SoundFormat::OggVorbis;
    if (std::memcmp(data, "RIFF", 4) == 0)
        return SoundFormat::Wav;
    return SoundFormat::Unknown;
}

namespace {

// Reads `count` bytes, at most 4, lowest first: 44 AC 00 00 in hex gives 44100.
uint32_t little(const uint8_t* bytes, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

bool wavLooksDecodable(const uint8_t* data, size_t size)
{
    if (size < 12 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    bool format = false;
    bool frames = false;
    size_t offset = 12;
    while (offset + 8 <= size) {
        const uint8_t* chunk = data + offset;
        const size_t length = little(chunk + 4, 4);
        const size_t present = std::min(length, size - offset - 8);
        // Channels, rate and bits per sample, counted from the chunk's 8-byte header; 16 present
        // bytes keep the last read inside the file.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && present >= 16)
            format = little(chunk + 10, 2) >= 1 && little(chunk + 12, 4) > 0 && little(chunk + 22, 2) > 0;
        else if (std::memcmp(chunk, "data", 4) == 0)
            frames = present > 0;
        // A chunk cut off by the file's end is the last one; stopping here also keeps offset
        // within size, apart from the pad byte.
        if (length > size - offset - 8)
            break;
        // Chunks are padded to even length: one of 5 bytes moves offset by 14.
        offset += 8 + length + (length & 1);
    }
    return format && frames;
}

}

bool looksDecodable(const uint8_t* data, size_t size)
{
    switch (detectFormat(data, size)) {
    case SoundFormat::Wav:
        return wavLooksDecodable(data, size);
    case SoundFormat::OggVorbis:
        return OggSource::open(data, size) != nullptr;
    case SoundFormat::Unknown:
        break;
    }
    return false;
}

std::optional<Pcm> decodePcm(const uint8_t* data, size_t size)
{
    switch (detectFormat(data, size)) {
    case SoundFormat::Wav:
        return decodeWav(data, size);
    case SoundFormat::OggVorbis:
        return decodeOgg(data, size);
    case SoundFormat::Unknown:
        break;
    }
    return std::nullopt;
}

}
