/*
 * Hands out or passes over a voice's frames, preferring its Ogg Vorbis source to its decoded sound
 * when it has both. Only the place inside the sound moves here; voice.position is left alone.
 */
#include "platform/audio/VoiceSource.h"

#include <algorithm>
#include <cstring>

namespace quillory::audio {

namespace {

// The decoded sound's frames from the voice's place on, copied into `into` unless it is
// null; a looping voice starts again from its first frame.
int takePcmFrames(Voice& voice, int16_t* into, int frames)
{
    if (!voice.pcm)
        return 0;
    const size_t total = voice.pcm->frames();
    int got = 0;
    while (got < frames) {
        if (voice.pcmPosition >= total) {
            // Without the check for an empty sound, a looping voice would spin here forever.
            if (voice.looping == Looping::Off || total == 0)
                break;
            voice.pcmPosition = 0;
        }
        // With 100 frames, place 90 and 25 wanted, this takes 10, wraps, then takes 15.
        const size_t count = std::min(static_cast<size_t>(frames - got), total - voice.pcmPosition);
        if (into)
            std::memcpy(&into[2 * static_cast<size_t>(got)], &voice.pcm->samples[2 * voice.pcmPosition], count * 4);
        got += static_cast<int>(count);
        voice.pcmPosition += count;
    }
    return got;
}

}

int readVoiceFrames(Voice& voice, int16_t* into, int frames)
{
    if (voice.ogg)
        return voice.ogg->read(into, frames, voice.looping);
    return takePcmFrames(voice, into, frames);
}

int skipVoiceFrames(Voice& voice, int frames, int16_t* scratch, int scratchFrames)
{
    if (!voice.ogg)
        return takePcmFrames(voice, nullptr, frames);
    // A looping sound has no end to find, so nothing needs decoding.
    if (voice.looping == Looping::On)
        return voice.ogg->skipLooping(frames);
    int got = 0;
    while (got < frames) {
        const int block = std::min(frames - got, scratchFrames);
        const int read = voice.ogg->read(scratch, block, voice.looping);
        got += read;
        if (read < block)
            break;
    }
    return got;
}

}
