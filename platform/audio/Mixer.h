#pragma once

#include "platform/Audio.h"
#include "platform/audio/Voice.h"

#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace quillory::audio {

// The mixer's state and its mixing loop. Every public operation takes the lock; mix() runs
// on the audio thread (or the caller's, on the null output). Mixing itself allocates
// nothing: sounds are decoded whole at load, and a stream's Ogg Vorbis read goes into a
// buffer of its own (libvorbis keeps its working memory with the stream). Decoding at load
// and freeing happen outside the lock, so the audio thread waits only for table changes.
class Mixer {
public:
    Mixer();

    void setStreamVolume(int volume);
    void setSampleVolume(int volume);
    int streamVolume() const;
    int sampleVolume() const;

    Handle sampleLoad(const uint8_t* data, int32_t size, Looping looping);
    Handle sampleLoadInPlace(const uint8_t* data, int32_t size, Looping looping);
    void sampleFree(Handle sample);
    Handle sampleGetChannel(Handle sample);
    bool sampleStop(Handle sample);

    Handle streamCreate(const uint8_t* data, int32_t size);
    void streamFree(Handle stream);

    bool channelPlay(Handle channel, PlayFrom from);
    bool channelPause(Handle channel);
    bool channelStop(Handle channel);
    ChannelState channelIsActive(Handle channel) const;
    bool channelSetVolume(Handle channel, int volume);
    float channelGetVolume(Handle channel) const;
    bool channelSlideVolume(Handle channel, int volume, int milliseconds);
    uint64_t channelGetPosition(Handle channel) const;
    bool channelSetSlideEnd(Handle channel, SlideEndCallback callback, void* user);

    // Writes `frames` stereo frames of the mix into `out`.
    void mix(int16_t* out, int frames);
    // Lets `frames` stereo frames of time pass as mix() would, for an output nobody hears:
    // positions, loops, ends, slides and their notifications move on alike, but no sound
    // is decoded or summed. A looping Ogg Vorbis stream only seeks once it is mixed again.
    void advanceUnheard(int frames);
    // Runs the slide-end notifications queued so far, outside the lock.
    void dispatchPendingCallbacks();

private:
    struct PendingSlideEnd {
        Handle channel { 0 };
        SlideEndCallback callback { nullptr };
        void* user { nullptr };
    };

    static constexpr int BlockFrames = 512;
    static constexpr size_t MaxPending = 256;

    Handle addVoice(std::unique_ptr<Voice> voice);
    // Takes the voice out of the table (and its queued notifications); the caller frees
    // it after the lock is released.
    std::unique_ptr<Voice> removeVoice(Handle handle);
    Voice* find(Handle handle);
    const Voice* find(Handle handle) const;
    Voice* findSample(Handle sample);
    Handle nextHandle();
    // Decodes a sample loaded in place, outside the lock; false when it cannot be read,
    // and the sample is then gone.
    bool decodeDeferred(Handle sample, std::unique_lock<std::mutex>& guard);

    void mixVoice(Voice& voice, int frames);
    void advanceVoiceUnheard(Voice& voice, int frames);
    void advanceSlide(Voice& voice, int64_t frames);
    void endSlide(Voice& voice);

    mutable std::mutex m_lock;
    std::vector<std::unique_ptr<Voice>> m_voices;
    Handle m_lastHandle { 0 };
    int m_streamVolume { 100 };
    int m_sampleVolume { 100 };

    std::array<int32_t, 2 * BlockFrames> m_accumulator {};
    std::array<int16_t, 2 * BlockFrames> m_source {};
    std::array<PendingSlideEnd, MaxPending> m_pending {};
    size_t m_pendingCount { 0 };
};

}
