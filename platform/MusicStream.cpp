/*
 * Plays one music stream through the audio layer and keeps the two things it needs between calls:
 * whether playback was paused, and the callback waiting for a fade to end. Loading frees the old
 * stream first, which also clears both. A fade's callback is registered before the slide starts,
 * and slideEnded() passes it on once.
 */
#include "platform/MusicStream.h"
#include "platform/ResourceLibrary.h"
#include "platform/VolumeControl.h"

#include <limits>

namespace quillory {

MusicStream::~MusicStream()
{
    freeStream();
}

bool MusicStream::load(const std::string& name)
{
    const uint8_t* data = nullptr;
    int32_t size = 0;
    if (!ResourceLibrary::instance().findData(name, data, size)) {
        // A failed lookup also drops the old stream, so the previous music cannot go on under the
        // new name.
        freeStream();
        return false;
    }
    return loadFromMemory(data, size);
}

bool MusicStream::loadFromMemory(const uint8_t* data, int32_t size)
{
    freeStream();
    if (!data || size <= 0)
        return false;
    m_stream = audio::streamCreate(data, size);
    return m_stream != 0;
}

void MusicStream::play()
{
    if (!m_stream)
        return;
    if (m_paused) {
        // The flag is used up here, so a further play() starts from the beginning.
        m_paused = false;
        audio::channelPlay(m_stream, audio::PlayFrom::Continue);
        return;
    }
    audio::channelPlay(m_stream, audio::PlayFrom::Start);
}

void MusicStream::pause()
{
    if (!m_stream)
        return;
    m_paused = true;
    audio::channelPause(m_stream);
}

void MusicStream::setVolume(float volume)
{
    if (m_stream)
        audio::channelSetVolume(m_stream, VolumeControl::toLibraryVolume(volume));
}

void MusicStream::slideVolume(float volume, float seconds, SlideCallback callback, void* argument)
{
    if (!m_stream)
        return;
    registerCallback(callback, argument);
    audio::channelSlideVolume(m_stream, VolumeControl::toLibraryVolume(volume), milliseconds(seconds));
}

void MusicStream::fadeOutAndStop(float seconds)
{
    if (!m_stream)
        return;
    // Once faded out, the music should not resume from an earlier pause: the next play() starts
    // over.
    m_paused = false;
    audio::channelSlideVolume(m_stream, audio::SlideToStop, milliseconds(seconds));
}

void MusicStream::fadeOutAndStopThen(float seconds, SlideCallback callback, void* argument)
{
    if (!m_stream)
        return;
    registerCallback(callback, argument);
    fadeOutAndStop(seconds);
}

void MusicStream::startFading(float from, float to, float seconds)
{
    setVolume(from);
    slideVolume(to, seconds);
    play();
}

void MusicStream::startFadingThen(float from, float to, float seconds, SlideCallback callback, void* argument)
{
    if (!m_stream)
        return;
    // startFading() starts its slide without a callback, which registerCallback() ignores, so the
    // one registered here stays in place for that slide.
    registerCallback(callback, argument);
    startFading(from, to, seconds);
}

bool MusicStream::isPlaying() const
{
    return m_stream && audio::channelIsActive(m_stream) == audio::ChannelState::Playing;
}

void MusicStream::registerCallback(SlideCallback callback, void* argument)
{
    // If a callback is already waiting, the new one is dropped, though the caller's fade still
    // goes ahead.
    if (!callback || m_callback)
        return;
    m_callback = callback;
    m_argument = argument;
    audio::channelSetSlideEnd(m_stream, &MusicStream::slideEnded, this);
}

void MusicStream::freeStream()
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

void MusicStream::slideEnded(audio::Handle, void* user)
{
    auto* self = static_cast<MusicStream*>(user);
    SlideCallback callback = self->m_callback;
    void* argument = self->m_argument;
    // Cleared before the call, so the callback can start another fade with a callback of its own.
    // The object is not touched after the call.
    self->m_callback = nullptr;
    self->m_argument = nullptr;
    if (callback)
        callback(argument, self);
}

int MusicStream::milliseconds(float seconds)
{
    // Written as a negation so that NaN also gives 0.
    if (!(seconds > 0.0f))
        return 0;
    // From 2147483 seconds on, the product could exceed an int, so it saturates; 1.5 seconds gives
    // 1500.
    if (seconds >= static_cast<float>(std::numeric_limits<int>::max() / 1000))
        return std::numeric_limits<int>::max();
    return static_cast<int>(seconds * 1000.0f);
}

}
