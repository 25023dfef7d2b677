#pragma once

#include "xui/ElementClass.h"
#include "xui/Resource.h"

#include <string>
#include <vector>

namespace quillory {

class AudioStream;
class MusicStream;
class MusicTrack;

// Plays one music track at a time ("musicplayer" element). A change of music fades the old
// track out completely, then fades the new one in from silence; the new track is current
// once its fade-in has ended. While a fade-out runs, one further track can wait; later
// requests are ignored. The tracks are not owned.
class MusicPlayer : public Resource {
public:
    static const ElementClass elementClass;
    static constexpr ElementKind Kind = 19;

    MusicPlayer();

    void addTrack(MusicTrack* track);
    int trackCount() const { return static_cast<int>(m_tracks.size()); }
    MusicTrack* trackAt(int index) const;

    // Selects every track of exactly that name; nothing when none has it.
    void playByName(const std::string& name);
    void select(MusicTrack* track);
    void fadeOut(MusicTrack* track);
    // Fades the current track to silence, then pauses it.
    void pause();
    // Fades the current track back in, continuing where it was paused.
    void resume();

    MusicTrack* current() const { return m_current; }
    MusicTrack* next() const { return m_next; }
    MusicTrack* fadingOut() const { return m_fadingOut; }

    void setCrossFadeInterval(float seconds) { m_crossFadeInterval = seconds; }
    void setFadeInInterval(float seconds) { m_fadeInInterval = seconds; }
    void setFadeOutInterval(float seconds) { m_fadeOutInterval = seconds; }
    float crossFadeInterval() const { return m_crossFadeInterval; }
    float fadeInInterval() const { return m_fadeInInterval; }
    float fadeOutInterval() const { return m_fadeOutInterval; }

private:
    static void slideEnded(void* player, MusicStream* stream);
    void onSlideEnded(MusicStream* stream);
    void fadeOutEnded();
    void startNext();
    void promote();

    std::vector<MusicTrack*> m_tracks;
    float m_crossFadeInterval { 0.0f };
    float m_fadeInInterval { 0.0f };
    float m_fadeOutInterval { 0.0f };
    MusicTrack* m_current { nullptr };
    MusicTrack* m_next { nullptr };
    MusicTrack* m_fadingOut { nullptr };
    // A pause fade runs on the current track; resume() or a change of track cancels it.
    bool m_pausing { false };
};

}
