/*
 * Turns the bytes of a whole sound file into one Pcm block in the output format. decodePcm() picks
 * the decoder by the first four bytes: WAV data goes through SDL's loader and converter, Ogg
 * Vorbis data is drained block by block from an OggSource. Either way an empty result means the
 * sound could not be used.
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
    // SDL takes the size as an int, so a larger file would be cut or turn negative in the cast.
    if (size > static_cast<size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw)
        return std::nullopt;
    SDL_AudioSpec format {};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close `rw` itself, even when loading fails, so it must not be
    // closed again here.
    if (!SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length))
        return std::nullopt;

    std::optional<Pcm> result;
    SDL_AudioCVT cvt {};
    // A negative result means SDL has no such conversion. The last condition keeps length *
    // len_mult within int, the type SDL uses for the buffer lengths.
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, 2, OutputFrequency) >= 0
        && length > 0 && cvt.len_mult > 0
        && length <= std::numeric_limits<int>::max() / static_cast<unsigned>(cvt.len_mult)) {
        // SDL converts in place, and the data may grow up to len_mult times on the way, so the
        // buffer gets that size from the start.
        std::vector<Uint8> work(static_cast<size_t>(length) * cvt.len_mult);
        std::memcpy(work.data(), buffer, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
            // len_cvt is filled in by the conversion; when none is needed the data still has its
            // original length.
            int converted = cvt.needed ? cvt.len_cvt : cvt.len;
            // One output frame is two 16-bit values, so 4 bytes; a partial frame at the end is
            // dropped.
            size_t frames = static_cast<size_t>(converted) / 4;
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
    // The limit is tested between blocks, so a long sound is cut at the end of a block: 13230000
    // frames at 44100 Hz become 3230 blocks, or 13230080 frames. A WAV over the limit is refused
    // instead.
    while (pcm.frames() < MaxDecodedFrames) {
        size_t start = pcm.samples.size();
        pcm.samples.resize(start + 2 * Block);
        int got = source->read(pcm.samples.data() + start, Block, Looping::Off);
        // Gives back the part of the block that read() did not fill, so no silence is left at the
        // end.
        pcm.samples.resize(start + 2 * static_cast<size_t>(got));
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
    // RIFF is a container for other data too; SDL_LoadWAV_RW decides whether it really holds a
    // WAV.
    if (std::memcmp(data, "RIFF", 4) == 0)
        return SoundFormat::Wav;
    return SoundFormat::Unknown;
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
