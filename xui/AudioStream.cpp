/*
 * Connects the "audiostream" tag to its class: applying the tag passes its "uri" to load, and
 * without one nothing is loaded.
 */
#include "xui/AudioStream.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    void applyAudioStreamAttributes(AttributeContext& a)
    {
        if (a.has("uri"))
            static_cast<AudioStream&>(a.element).load(a.text("uri"));
    }

}

const ElementClass AudioStream::elementClass { "", "audiostream", AudioStream::Kind, createElement<AudioStream>,
    applyAudioStreamAttributes };

AudioStream::AudioStream()
    : Resource(Kind)
{
}

}
