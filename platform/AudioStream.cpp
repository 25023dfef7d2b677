/*
 * Wraps one looping stream of the audio library as a resource element that can be loaded from a
 * data file, played, paused and faded. Loading replaces the stream handle, and playback calls do
 * nothing while that handle is 0. A slide's callback is kept in the object until the library
 * reports the end of the slide to slideEnded, on the main thread during
 * audio::dispatchPendingCallbacks.
 */
#include "platform/AudioStream.h"
#include "platform/ResourceLibrary.h"
#include "platform/VolumeControl.h"
#include "xui/AttributeContext.h"

#include <limits>

namespace quillory {

namespace {

    void applyAudioStreamAttributes(AttributeContext& a)
    {
        // The cast holds because elementClass pairs this function with createElement<AudioStream>.
        if (a.has("uri"))
            static_cast<AudioStream&>(a.element).load(a.text("uri"));
    }

}

const ElementClass AudioStream::elementClass { "", "audiostream", AudioStream::Kind, createElement<AudioStream>,
    applyAudioStreamAttributes };

AudioStream::AudioStream()
    : Resource(Kind)
{
}

AudioStream::~AudioStream()
{
    freeStream();
}

bool AudioStream::load(const std::string& name)
{
    const uint8_t* data = nullptr;
    int32_t size = 0;
    if (!ResourceLibrary::instance().findData(name, data, size)) {
        freeStream();
        return false;
    }
    return loadFromMemory(data, size);
}

bool AudioStream::loadFromMemory(const uint8_t* data, int32_t size)
{
    // The old stream goes first, so a failed load leaves no stream rather than the previous one.
    // Ogg Vorbis is decoded in place, so data must stay valid until freeStream.
    freeStream();
    if (!data || size <= 0)
        return false;
    m_stream = audio::streamCreate(data, size);
    return m_stream != 0;
}

void AudioStream::play()
{
    if (!m_stream)
        return;
    // A paused stream resumes where it stopped; otherwise playback restarts from the beginning,
    // even if the stream is already playing.
    if (m_paused) {
        m_paused = false;
        audio::channelPlay(m_stream, audio::PlayFrom::Continue);
        return;
    }
    audio::channelPlay(m_stream, audio::PlayFrom::Start);
}

void AudioStream::pause()
{
    if (!m_stream)
        return;
    m_paused = true;
    audio::channelPause(m_stream);
}

void AudioStream::setVolume(float volume)
{
    if (m_stream)
        audio::channelSetVolume(m_stream, VolumeControl::toLibraryVolume(volume));
}

void AudioStream::slideVolume(float volume, float seconds, SlideCallback callback, void* argument)
{
    if (!m_stream)
        return;
    registerCallback(callback, argument);
    audio::channelSlideVolume(m_stream, VolumeControl::toLibraryVolume(volume), milliseconds(seconds));
}

void AudioStream::fadeOutAndStop(float seconds)
{
    if (!m_stream)
        return;
    // With the pause forgotten, the next play starts from the beginning instead of resuming the
    // faded stream.
    m_paused = false;
    audio::channelSlideVolume(m_stream, audio::SlideToStop, milliseconds(seconds));
}

void AudioStream::fadeOutAndStopThen(float seconds, SlideCallback callback, void* argument)
{
    if (!m_stream)
        return;
    registerCallback(callback, argument);
    fadeOutAndStop(seconds);
}

void AudioStream::startFading(float from, float to, float seconds)
{
    // Setting the volume ends any running slide, so the new one begins at from.
    setVolume(from);
    slideVolume(to, seconds);
    play();
}

void AudioStream::startFadingThen(float from, float to, float seconds, SlideCallback callback, void* argument)
{
    if (!m_stream)
        return;
    registerCallback(callback, argument);
    startFading(from, to, seconds);
}

bool AudioStream::isPlaying() const
{
    return m_stream && audio::channelIsActive(m_stream) == audio::ChannelState::Playing;
}

void AudioStream::registerCallback(SlideCallback callback, void* argument)
{
    // One callback can wait at a time: until it has run, later ones are dropped, even when their
    // slide replaces the running one.
    if (!callback || m_callback)
        return;
    m_callback = callback;
    m_argument = argument;
    audio::channelSetSlideEnd(m_stream, &AudioStream::slideEnded, this);
}

void AudioStream::freeStream()
{
    // Freeing the stream also drops its queued slide end, so no callback reaches a
    // destroyed stream.
    if (m_stream)
        audio::streamFree(m_stream);
    m_stream = 0;
    m_paused = false;
    m_callback = nullptr;
    m_argument = nullptr;
}

void AudioStream::slideEnded(audio::Handle, void* user)
{
    auto* self = static_cast<AudioStream*>(user);
    // The members are copied and cleared before the call, so the callback can itself register the
    // next one through self.
    SlideCallback callback = self->m_callback;
    void* argument = self->m_argument;
    self->m_callback = nullptr;
    self->m_argument = nullptr;
    if (callback)
        callback(argument, self);
}

int AudioStream::milliseconds(float seconds)
{
    // Written as a negation so that NaN gives 0 too, like zero and negative times.
    if (!(seconds > 0.0f))
        return 0;
    // From 2147483 seconds up the result is capped, because the product could exceed an int. Below
    // that, 1.5 gives 1500 and fractions of a millisecond are cut off.
    if (seconds >= static_cast<float>(std::numeric_limits<int>::max() / 1000))
        return std::numeric_limits<int>::max();
    return static_cast<int>(seconds * 1000.0f);
}

}
