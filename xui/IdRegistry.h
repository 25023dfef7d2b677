#pragma once

#include "xui/Element.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace quillory {

// The kinds that attribute references are checked against.
namespace ReferenceKind {
    constexpr ElementKind AudioStream = 17;
    constexpr ElementKind Font = 18;
    constexpr ElementKind Sfx = 21;
    constexpr ElementKind Texture = 22;
    constexpr ElementKind Image = 8;
    constexpr ElementKind Label = 9;
    constexpr ElementKind CardSet = 101;
    constexpr ElementKind EyeSpyImage = 119;
}

// The ids of one load, mapped to the elements created so far. A reference finds only an
// element whose start tag came earlier; a later element with the same id replaces the
// earlier one. Discarded with the loader: afterwards the game finds elements by kind.
class IdRegistry {
public:
    // An empty id is not registered.
    void add(std::string_view id, Element* element);
    // Any element, or null.
    Element* find(std::string_view id) const;
    // The element only when it answers isKindOf(kind); null for a missing id or another kind.
    Element* find(std::string_view id, ElementKind kind) const;

    // The typed lookup for a class that names its kind: `registry.findAs<Font>(id)`.
    template <class T>
    T* findAs(std::string_view id) const
    {
        return static_cast<T*>(find(id, T::Kind));
    }

    size_t count() const { return m_elements.size(); }

private:
    std::unordered_map<std::string, Element*> m_elements;
};

}
