/*
 * Plays one sound for an element, with its settings taken from the tag's attributes. A load by
 * name finds the bytes and hands them to loadFromMemory, which ends with either a new sample or
 * handle 0. The playback methods test that handle first. play() stores the sample's channel, and
 * pausing, resuming and the state queries act on that stored channel, while stop() goes through
 * the sample.
 */
#include "platform/Sfx.h"
#include "platform/ResourceLibrary.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    // "loop" is applied before "uri", whatever their order in the tag, because the loop
    // setting is fixed when the sample loads.
    void applySfxAttributes(AttributeContext& a)
    {
        auto& sfx = static_cast<Sfx&>(a.element);
        if (a.has("loop"))
            sfx.setLoop(a.boolean("loop"));
        if (a.has("uri"))
            sfx.load(a.text("uri"));
    }

}

const ElementClass Sfx::elementClass { "", "sfx", Sfx::Kind, createElement<Sfx>, applySfxAttributes };

Sfx::Sfx()
    : Resource(Kind)
{
}

Sfx::~Sfx()
{
    freeSample();
}

bool Sfx::load(const std::string& name)
{
    const uint8_t* data = nullptr;
    int32_t size = 0;
    if (!ResourceLibrary::instance().findData(name, data, size)) {
        // A failed lookup drops the old sample too, so a wrong name leaves silence, not the
        // previous sound.
        freeSample();
        return false;
    }
    return loadFromMemory(data, size);
}

bool Sfx::loadFromMemory(const uint8_t* data, int32_t size)
{
    freeSample();
    if (!data || size <= 0)
        return false;
    m_sample = audio::sampleLoad(data, size, m_loop ? audio::Looping::On : audio::Looping::Off);
    return m_sample != 0;
}

void Sfx::play()
{
    if (!m_sample)
        return;
    m_channel = audio::sampleGetChannel(m_sample);
    audio::channelPlay(m_channel, audio::PlayFrom::Start);
}

void Sfx::stop()
{
    if (m_sample)
        audio::sampleStop(m_sample);
}

void Sfx::pause()
{
    if (m_sample)
        audio::channelPause(m_channel);
}

void Sfx::resume()
{
    // Only a paused sound continues: one that has ended meanwhile stays silent.
    if (isPaused())
        audio::channelPlay(m_channel, audio::PlayFrom::Continue);
}

bool Sfx::isPlaying() const
{
    return m_sample && audio::channelIsActive(m_channel) == audio::ChannelState::Playing;
}

bool Sfx::isPaused() const
{
    return m_sample && audio::channelIsActive(m_channel) == audio::ChannelState::Paused;
}

void Sfx::freeSample()
{
    if (m_sample)
        audio::sampleFree(m_sample);
    // Zero marks "nothing loaded": the destructor can then call this after a failed load without
    // freeing the sample twice.
    m_sample = 0;
    m_channel = 0;
}

}
