/*
 * Registers the "sfx" tag and passes its attributes to the element, leaving the current setting
 * alone when an attribute is absent.
 */
#include "xui/Sfx.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    void applySfxAttributes(AttributeContext& a)
    {
        auto& sfx = static_cast<Sfx&>(a.element);
        if (a.has("loop"))
            sfx.setLoop(a.boolean("loop"));
        if (a.has("uri"))
            sfx.load(a.text("uri"));
    }

}

const ElementClass Sfx::elementClass { "", "sfx", Sfx::Kind, createElement<Sfx>, applySfxAttributes };

Sfx::Sfx()
    : Resource(Kind)
{
}

}
