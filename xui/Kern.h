#pragma once

#include "xui/ElementClass.h"

namespace quillory {

// The element of the "kern" tag: one kerning pair, added to the document's current font
// when it is read. It keeps its values but nothing reads them later.
class Kern : public Element {
public:
    static constexpr ElementKind Kind = 15;
    static const ElementClass elementClass;

    Kern()
        : Element(Kind)
    {
    }

    char first() const { return m_first; }
    char second() const { return m_second; }
    float spacing() const { return m_spacing; }
    void set(char first, char second, float spacing);

private:
    char m_first { 0 };
    char m_second { 0 };
    float m_spacing { 0.0f };
};

}
