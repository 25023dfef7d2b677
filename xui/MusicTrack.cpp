/*
 * Builds a music track from its document attributes: its name, the stream it refers to, and
 * membership of the music player held in the parse state, if there is one.
 */
#include "xui/MusicTrack.h"
#include "xui/AttributeContext.h"
#include "xui/AudioStream.h"
#include "xui/MusicPlayer.h"

namespace quillory {

namespace {

    // A track joins the music player declared before it in the same document.
    void applyMusicTrackAttributes(AttributeContext& a)
    {
        auto& track = static_cast<MusicTrack&>(a.element);
        track.setName(a.text("name"));
        track.setAudioStream(a.reference<AudioStream>("audiostream"));
        if (auto* player = kindCast<MusicPlayer>(a.state.musicPlayer))
            player->addTrack(&track);
    }

}

const ElementClass MusicTrack::elementClass { "", "musictrack", MusicTrack::Kind, createElement<MusicTrack>,
    applyMusicTrackAttributes };

MusicTrack::MusicTrack()
    : Resource(Kind)
{
}

bool MusicTrack::canPlay() const
{
    // Without a stream the pointer is null, so it is tested before isLoaded() is called.
    return m_stream && m_stream->isLoaded();
}

}
