/*
 * Counts a track as playable once its stream exists and is loaded.
 */
#include "platform/MusicTrack.h"
#include "platform/AudioStream.h"

namespace quillory {

MusicTrack::MusicTrack()
    : Resource(Kind)
{
}

bool MusicTrack::canPlay() const
{
    return m_stream && m_stream->isLoaded();
}

}
