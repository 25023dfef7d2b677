#include "xui/MusicPlayer.h"
#include "xui/AttributeContext.h"
#include "xui/AudioStream.h"
#include "xui/MusicTrack.h"

namespace quillory {

namespace {

    // The player becomes the one the tracks after it join.
    void applyMusicPlayerAttributes(AttributeContext& a)
    {
        auto& player = static_cast<MusicPlayer&>(a.element);
        player.setCrossFadeInterval(a.number("crossfadeinterval"));
        player.setFadeInInterval(a.number("fadeininterval"));
        player.setFadeOutInterval(a.number("fadeoutinterval"));
        a.state.musicPlayer = &player;
    }

}

const ElementClass MusicPlayer::elementClass { "", "musicplayer", MusicPlayer::Kind, createElement<MusicPlayer>,
    applyMusicPlayerAttributes };

MusicPlayer::MusicPlayer()
    : Resource(Kind)
{
}

void MusicPlayer::addTrack(MusicTrack* track)
{
    if (!track)
        return;
    if (m_tracks.empty())
        m_tracks.reserve(2);
    m_tracks.push_back(track);
}

MusicTrack* MusicPlayer::trackAt(int index) const
{
    if (index < 0 || index >= trackCount())
        return nullptr;
    return m_tracks[static_cast<size_t>(index)];
}

void MusicPlayer::playByName(const std::string& name)
{
    for (MusicTrack* track : m_tracks) {
        if (track->name() == name)
            select(track);
    }
}

void MusicPlayer::select(MusicTrack* track)
{
    if (!track)
        return;
    fadeOut(m_current);
    if (m_next)
        return;
    m_next = track;
    if (!m_fadingOut)
        startNext();
}

void MusicPlayer::fadeOut(MusicTrack* track)
{
    if (!track || m_fadingOut)
        return;
    m_fadingOut = track;
    if (!track->canPlay()) {
        // A track that cannot play has nothing to fade: its fade-out ends at once, so the
        // player never waits for a slide that will not come.
        fadeOutEnded();
        return;
    }
    track->audioStream()->fadeOutAndStopThen(m_fadeOutInterval, &MusicPlayer::slideEnded, this);
}

void MusicPlayer::pause()
{
    if (!m_current || !m_current->canPlay())
        return;
    m_pausing = true;
    m_current->audioStream()->slideVolume(0.0f, m_fadeOutInterval, &MusicPlayer::slideEnded, this);
}

void MusicPlayer::resume()
{
    if (!m_current || !m_current->canPlay())
        return;
    AudioStream* stream = m_current->audioStream();
    if (m_pausing) {
        // The pause fade has not ended: the stream still plays, so it only fades back in.
        m_pausing = false;
        stream->slideVolume(1.0f, m_fadeInInterval);
        return;
    }
    // Only a paused stream is resumed; starting a playing one would throw it back to the start.
    if (stream->isPaused())
        stream->startFading(0.0f, 1.0f, m_fadeInInterval);
}

void MusicPlayer::slideEnded(void* player, MusicStream* stream)
{
    static_cast<MusicPlayer*>(player)->onSlideEnded(stream);
}

void MusicPlayer::onSlideEnded(MusicStream* stream)
{
    // Every fade of the player reports here, and what ended is read from the player's
    // state: a stream takes only one waiting callback, so a fade-out that replaces a pause
    // fade still ends the fade-out.
    if (m_fadingOut && m_fadingOut->audioStream() == stream) {
        fadeOutEnded();
        return;
    }
    if (m_next && m_next->audioStream() == stream) {
        promote();
        return;
    }
    if (m_pausing && m_current && m_current->audioStream() == stream) {
        m_pausing = false;
        stream->pause();
    }
}

void MusicPlayer::fadeOutEnded()
{
    if (!m_fadingOut)
        return;
    m_fadingOut = nullptr;
    m_current = nullptr;
    m_pausing = false;
    if (m_next)
        startNext();
}

void MusicPlayer::startNext()
{
    if (!m_next->canPlay()) {
        promote();
        return;
    }
    m_next->audioStream()->startFadingThen(0.0f, 1.0f, m_fadeInInterval, &MusicPlayer::slideEnded, this);
}

void MusicPlayer::promote()
{
    if (!m_next)
        return;
    m_current = m_next;
    m_next = nullptr;
    m_pausing = false;
}

}
