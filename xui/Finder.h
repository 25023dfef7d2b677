#pragma once

#include "xui/Element.h"

#include <vector>

namespace quillory {

// Searches a tree by kind, depth-first and pre-order, descending into the children of
// containers and the items of groups. Flags are not consulted, so hidden elements are found.
// This is how the game locates its parts after loading: there is no lookup by id.
class Finder {
public:
    static Element* findFirst(Element* root, ElementKind kind);
    // The match after `n` earlier matches (0-based); null when there are fewer.
    static Element* findNth(Element* root, ElementKind kind, int32_t n);
    static std::vector<Element*> findAll(Element* root, ElementKind kind);

    // The typed forms for classes that name their kind (`Label::Kind`).
    template <class T>
    static T* findFirst(Element* root)
    {
        return static_cast<T*>(findFirst(root, T::Kind));
    }
    template <class T>
    static T* findNth(Element* root, int32_t n)
    {
        return static_cast<T*>(findNth(root, T::Kind, n));
    }
};

}
