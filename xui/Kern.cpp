/*
 * Reads a kerning pair from its attributes and passes it on to the font that the loading state
 * holds at that moment.
 */
#include "xui/Kern.h"

#include "platform/Font.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    // The first byte of the value; an empty value gives 0.
    char firstByte(std::string_view value)
    {
        return value.empty() ? '\0' : value[0];
    }

    void applyKernAttributes(AttributeContext& a)
    {
        auto& kern = static_cast<Kern&>(a.element);
        // Only the first byte of each value counts, so "AV" gives 'A'.
        kern.set(firstByte(a.value("char1")), firstByte(a.value("char2")), a.number("spacing"));
        // Without a current font the pair stays in the element alone.
        if (a.state.font)
            static_cast<Font*>(a.state.font)->addKerning(kern.first(), kern.second(), kern.spacing());
    }

}

const ElementClass Kern::elementClass { "", "kern", Kern::Kind, createElement<Kern>, applyKernAttributes };

void Kern::set(char first, char second, float spacing)
{
    m_first = first;
    m_second = second;
    m_spacing = spacing;
}

}
