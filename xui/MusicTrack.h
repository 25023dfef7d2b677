#pragma once

#include "xui/ElementClass.h"
#include "xui/Resource.h"

#include <string>

namespace quillory {

class AudioStream;

// A named piece of music ("musictrack" element): a name the game asks for and the stream
// that plays it, which the track does not own.
class MusicTrack : public Resource {
public:
    static const ElementClass elementClass;
    static constexpr ElementKind Kind = 20;

    MusicTrack();

    void setName(const std::string& name) { m_name = name; }
    const std::string& name() const { return m_name; }
    void setAudioStream(AudioStream* stream) { m_stream = stream; }
    AudioStream* audioStream() const { return m_stream; }
    // True when the track has a stream that loaded, so its fades end.
    bool canPlay() const;

private:
    std::string m_name;
    AudioStream* m_stream { nullptr };
};

}
