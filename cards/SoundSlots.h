#pragma once

#include <cstddef>
#include <vector>

namespace quillory {

class AttributeContext;
class Sfx;

// A fixed row of sound slots that an element fills from its document attributes, one
// attribute name per slot. Slots outside the row are ignored when set and give null, and an
// empty slot plays nothing, so callers can play, stop or pause any slot without checks. The
// sounds belong to the document; the slots only refer to them.
class SoundSlots {
public:
    // Slot i is read from the attribute attributeNames[i].
    template <size_t N>
    explicit SoundSlots(const char* const (&attributeNames)[N])
        : m_names(attributeNames)
        , m_sounds(N, nullptr)
    {
    }

    // Each slot whose attribute is given takes the sound it refers to, or null when it
    // refers to no sound; slots whose attribute is absent keep what they hold.
    void read(const AttributeContext& attributes);

    int count() const { return static_cast<int>(m_sounds.size()); }
    Sfx* at(int slot) const;
    void set(int slot, Sfx* sound);

    void play(int slot) const;
    void stop(int slot) const;
    void pause(int slot) const;
    void resume(int slot) const;
    // Losing the foreground: each sound that plays pauses, and resuming continues only
    // those that are paused, so a sound that had ended stays silent.
    void pausePlaying() const;
    void resumePaused() const;

private:
    bool valid(int slot) const { return slot >= 0 && slot < count(); }

    const char* const* m_names { nullptr };
    std::vector<Sfx*> m_sounds;
};

}
