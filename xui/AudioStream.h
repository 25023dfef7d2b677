#pragma once

#include "platform/MusicStream.h"
#include "xui/ElementClass.h"
#include "xui/Resource.h"

namespace quillory {

// A looping music stream ("audiostream" element): the document's handle on one music
// stream's playback, which music tracks refer to by id.
class AudioStream : public Resource, public MusicStream {
public:
    static const ElementClass elementClass;
    static constexpr ElementKind Kind = 17;

    AudioStream();
};

}
