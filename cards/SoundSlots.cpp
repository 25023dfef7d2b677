/*
 * Fills a row of sound pointers from attributes and passes playback calls on to them. Calls for a
 * single slot go through at() or valid(), which is where bad indexes are stopped; the two calls
 * for the whole row walk the vector and skip null entries.
 */
#include "cards/SoundSlots.h"

#include "xui/Sfx.h"
#include "xui/AttributeContext.h"

namespace quillory {

void SoundSlots::read(const AttributeContext& attributes)
{
    for (int slot = 0; slot < count(); ++slot) {
        const char* name = m_names[slot];
        if (attributes.has(name))
            set(slot, attributes.reference<Sfx>(name));
    }
}

Sfx* SoundSlots::at(int slot) const
{
    return valid(slot) ? m_sounds[static_cast<size_t>(slot)] : nullptr;
}

void SoundSlots::set(int slot, Sfx* sound)
{
    if (valid(slot))
        m_sounds[static_cast<size_t>(slot)] = sound;
}

void SoundSlots::play(int slot) const
{
    if (Sfx* sound = at(slot))
        sound->play();
}

void SoundSlots::stop(int slot) const
{
    if (Sfx* sound = at(slot))
        sound->stop();
}

void SoundSlots::pause(int slot) const
{
    if (Sfx* sound = at(slot))
        sound->pause();
}

void SoundSlots::resume(int slot) const
{
    if (Sfx* sound = at(slot))
        sound->resume();
}

void SoundSlots::pausePlaying() const
{
    for (Sfx* sound : m_sounds) {
        if (sound && sound->isPlaying())
            sound->pause();
    }
}

void SoundSlots::resumePaused() const
{
    for (Sfx* sound : m_sounds) {
        // Goes by the sound's own state, so a sound paused earlier through pause() continues here
        // too.
        if (sound && sound->isPaused())
            sound->resume();
    }
}

}
