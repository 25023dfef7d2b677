#pragma once

#include "xui/Element.h"

namespace quillory {

// The base of the resource kinds (textures, fonts, sounds, music, card sets): elements
// that are referred to by id and never drawn themselves.
class Resource : public Element {
public:
    explicit Resource(ElementKind kind)
        : Element(kind)
    {
    }
};

}
