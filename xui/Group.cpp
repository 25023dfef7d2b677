/*
 * Keeps an ordered list of raw element pointers that the group owns until they are taken out.
 * Adding sets the item's parent to this group, and taking out clears it, so list and parent link
 * change together. Reordering touches only the list.
 */
#include "xui/Group.h"

#include "platform/ArrayGrowth.h"

#include <algorithm>

namespace quillory {

Group::Group()
    : Group(Kind)
{
}

Group::Group(ElementKind kind)
    : Element(kind)
{
}

Group::~Group()
{
    // Every entry is deleted, so an item may be listed only once and in one group.
    for (Element* item : m_items)
        delete item;
}

bool Group::isKindOf(ElementKind kind) const
{
    return kind == Kind || Element::isKindOf(kind);
}

Element* Group::itemAt(int32_t index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_items[static_cast<size_t>(index)];
}

int32_t Group::indexOf(const Element* item) const
{
    auto found = std::find(m_items.begin(), m_items.end(), item);
    return found == m_items.end() ? -1 : static_cast<int32_t>(found - m_items.begin());
}

void Group::add(Element* item)
{
    if (!item)
        return;
    appendDoubling(m_items, item);
    item->setParent(this);
}

void Group::insertAt(Element* item, int32_t index)
{
    // An index equal to count() is allowed and appends.
    if (!item || index < 0 || index > count())
        return;
    m_items.insert(m_items.begin() + index, item);
    item->setParent(this);
}

void Group::remove(Element* item)
{
    int32_t index = indexOf(item);
    if (index < 0)
        return;
    m_items.erase(m_items.begin() + index);
    item->setParent(nullptr);
}

Element* Group::takeLast()
{
    if (m_items.empty())
        return nullptr;
    Element* last = m_items.back();
    m_items.pop_back();
    last->setParent(nullptr);
    return last;
}

void Group::moveToFront(Element* item)
{
    int32_t index = indexOf(item);
    // This is an exchange, not a shift: moving C in A, B, C gives C, B, A. Nothing happens for a
    // missing item (-1) or one already first.
    if (index > 0)
        std::swap(m_items[0], m_items[static_cast<size_t>(index)]);
}

void Group::swap(int32_t i, int32_t j)
{
    if (i < 0 || j < 0 || i >= count() || j >= count())
        return;
    std::swap(m_items[static_cast<size_t>(i)], m_items[static_cast<size_t>(j)]);
}

}
