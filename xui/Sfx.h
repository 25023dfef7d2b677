#pragma once

#include "platform/SoundSample.h"
#include "xui/ElementClass.h"
#include "xui/Resource.h"

namespace quillory {

// A sound effect ("sfx" element): the document's handle on one sound sample's playback.
// The "loop" attribute is applied before "uri", whatever their order in the tag, because
// the loop setting is fixed when the sample loads.
class Sfx : public Resource, public SoundSample {
public:
    static const ElementClass elementClass;
    static constexpr ElementKind Kind = 21;

    Sfx();
};

}
