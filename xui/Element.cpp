/*
 * Keeps an element's kind, parent and participation bits; each setter stores the new value before
 * calling its virtual hook, so an override already sees it.
 */
#include "xui/Element.h"

namespace quillory {

Element::Element(ElementKind kind)
    : m_kind(kind)
{
}

Element::~Element() = default;

bool Element::coreKindRelation(ElementKind own, ElementKind asked)
{
    // Kinds 2, 5, 13 and 16 also answer for others: an element of kind 8 is a 2. Asked kinds above
    // 22 get false, so a class of such a kind must override isKindOf.
    switch (asked) {
    case 2:
        return own == 2 || own == 3 || own == 4 || own == 5 || (own >= 7 && own <= 11);
    case 5:
        return own == 5 || own == 6;
    case 13:
        return own == 13 || own == 14;
    case 16:
        return own >= 16 && own <= 22;
    case 6:
        return false;
    default:
        return asked >= 1 && asked <= 22 && own == asked;
    }
}

bool Element::isKindOf(ElementKind kind) const
{
    return coreKindRelation(m_kind, kind);
}

void Element::onParentChanged(Element*)
{
}

void Element::onFlagsChanged(uint32_t)
{
}

void Element::setParent(Element* parent)
{
    m_parent = parent;
    onParentChanged(parent);
}

void Element::setFlags(uint32_t mask, bool on)
{
    if (on)
        m_flags |= mask;
    else
        m_flags &= ~mask;
    onFlagsChanged(m_flags);
}

void Element::assignFlags(uint32_t value)
{
    m_flags = value;
    onFlagsChanged(value);
}

}
