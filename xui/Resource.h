#pragma once

#include "xui/Element.h"

namespace quillory {

// The base of the resource kinds (textures, fonts, sounds, music, card sets): elements
// that are referred to by id and never drawn themselves.
class Resource : public Element {
public:
    static constexpr ElementKind Kind = 16;

    explicit Resource(ElementKind kind)
        : Element(kind)
    {
    }

    bool isKindOf(ElementKind kind) const override { return kind == Kind || Element::isKindOf(kind); }
};

}
