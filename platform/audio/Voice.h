#pragma once

#include "platform/Audio.h"
#include "platform/audio/OggSource.h"
#include "platform/audio/Pcm.h"

#include <cstdint>
#include <memory>

namespace quillory::audio {

// Which global volume scales a voice.
enum class Bus { Samples, Streams };

// One playing thing of the mixer: a sample's channel or a stream. Only the mixer touches
// it, always under its lock.
struct Voice {
    Handle handle { 0 };
    // The sample this voice is the channel of; 0 for a stream.
    Handle sample { 0 };
    Bus bus { Bus::Samples };
    Looping looping { Looping::Off };
    ChannelState state { ChannelState::Stopped };

    // The sound: decoded whole, or an Ogg Vorbis file decoded while it plays.
    std::shared_ptr<const Pcm> pcm;
    // A sample's file, decoded into pcm when its channel is first taken.
    const uint8_t* encoded { nullptr };
    size_t encodedSize { 0 };
    size_t pcmPosition { 0 };
    std::unique_ptr<OggSource> ogg;
    uint64_t position { 0 };

    // Volume 0.0 to 1.0 and the slide that moves it.
    float volume { 1.0f };
    bool sliding { false };
    bool stopAtSlideEnd { false };
    float slideTarget { 0.0f };
    float slideStep { 0.0f };
    int64_t slideFramesLeft { 0 };

    SlideEndCallback slideEnd { nullptr };
    void* slideEndUser { nullptr };
};

}
