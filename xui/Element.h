#pragma once

#include <cstdint>

namespace quillory {

// The kind number of an element: below 100 the framework's, from 101 the game's.
using ElementKind = int32_t;

// Participation bits of an element in the per-frame passes.
enum ElementFlag : uint32_t {
    FlagTraverse = 1,
    FlagUpdate = 2,
    FlagRender = 4,
    FlagEvents = 8,
    // Shown: updated, drawn and offered input.
    FlagsVisible = FlagUpdate | FlagRender | FlagEvents,
    FlagsDefault = 15,
};

// The base of everything a document can hold. Elements carry no other run-time type
// information than their kind: every "is this a button?" is asked with isKindOf.
class Element {
public:
    explicit Element(ElementKind kind);
    virtual ~Element();

    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // True for the element's own kind and the kinds of all its base classes.
    virtual bool isKindOf(ElementKind kind) const;
    virtual void onParentChanged(Element* parent);
    virtual void onFlagsChanged(uint32_t flags);

    ElementKind kind() const { return m_kind; }
    Element* parent() const { return m_parent; }
    uint32_t flags() const { return m_flags; }

    void setParent(Element* parent);
    void setFlags(uint32_t mask, bool on);
    void clearFlags(uint32_t mask) { setFlags(mask, false); }
    void assignFlags(uint32_t value);
    bool hasFlags(uint32_t mask) const { return (m_flags & mask) == mask; }

    // The relation between the framework's own kinds (1 to 22): whether an element whose
    // own kind is `own` answers `asked`.
    static bool coreKindRelation(ElementKind own, ElementKind asked);

private:
    const ElementKind m_kind;
    Element* m_parent { nullptr };
    uint32_t m_flags { FlagsDefault };
};

// The element as a T when it is of T's kind (or a kind derived from it), else null. This is
// the one checked way down the element tree: a kind test and its cast can never part.
template <class T>
T* kindCast(Element* element)
{
    return element && element->isKindOf(T::Kind) ? static_cast<T*>(element) : nullptr;
}

template <class T>
const T* kindCast(const Element* element)
{
    return element && element->isKindOf(T::Kind) ? static_cast<const T*>(element) : nullptr;
}

}
