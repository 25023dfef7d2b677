/*
 * Loading stores a sample handle, and playback calls test that handle before they act on the
 * sound. Playing asks the audio layer for the sample's channel and keeps it; pausing, resuming and
 * the state queries then work on the kept channel. The loop setting is read only while a sample is
 * being loaded.
 */
#include "platform/SoundSample.h"
#include "platform/ResourceLibrary.h"

namespace quillory {

SoundSample::~SoundSample()
{
    freeSample();
}

bool SoundSample::load(const std::string& name)
{
    const uint8_t* data = nullptr;
    int32_t size = 0;
    if (!ResourceLibrary::instance().findData(name, data, size)) {
        // A failed lookup drops the earlier sample too, so after false the old sound can no longer
        // be played by mistake.
        freeSample();
        return false;
    }
    // The data pack's bytes stay valid until shutdown, so the sound is decoded only when
    // it first plays.
    freeSample();
    m_sample = audio::sampleLoadInPlace(data, size, m_loop ? audio::Looping::On : audio::Looping::Off);
    return m_sample != 0;
}

bool SoundSample::loadFromMemory(const uint8_t* data, int32_t size)
{
    freeSample();
    if (!data || size <= 0)
        return false;
    m_sample = audio::sampleLoad(data, size, m_loop ? audio::Looping::On : audio::Looping::Off);
    return m_sample != 0;
}

void SoundSample::play()
{
    if (!m_sample)
        return;
    m_channel = audio::sampleGetChannel(m_sample);
    audio::channelPlay(m_channel, audio::PlayFrom::Start);
}

void SoundSample::stop()
{
    if (m_sample)
        audio::sampleStop(m_sample);
}

void SoundSample::pause()
{
    if (m_sample)
        audio::channelPause(m_channel);
}

void SoundSample::resume()
{
    // Only a paused sound continues: one that has ended meanwhile stays silent.
    if (isPaused())
        audio::channelPlay(m_channel, audio::PlayFrom::Continue);
}

bool SoundSample::isPlaying() const
{
    return m_sample && audio::channelIsActive(m_channel) == audio::ChannelState::Playing;
}

bool SoundSample::isPaused() const
{
    return m_sample && audio::channelIsActive(m_channel) == audio::ChannelState::Paused;
}

void SoundSample::freeSample()
{
    if (m_sample)
        audio::sampleFree(m_sample);
    // Both handles go back to 0 together, which makes a second call harmless and keeps a channel
    // of the old sample from being used with the next one.
    m_sample = 0;
    m_channel = 0;
}

}
