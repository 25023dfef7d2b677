#pragma once

#include "xui/Element.h"

#include <vector>

namespace quillory {

// An ordered list of owned elements of any kind. A group has no rectangle, does not move
// its items, sends no notifications and never invalidates.
class Group : public Element {
public:
    static constexpr ElementKind Kind = 13;

    Group();
    ~Group() override;

    bool isKindOf(ElementKind kind) const override;

    int32_t count() const { return static_cast<int32_t>(m_items.size()); }
    Element* itemAt(int32_t index) const;
    int32_t indexOf(const Element* item) const;
    const std::vector<Element*>& items() const { return m_items; }

    // Takes ownership of `item`.
    void add(Element* item);
    // An index outside 0 to count does nothing.
    void insertAt(Element* item, int32_t index);
    // Takes the item out of the list without destroying it; the caller owns it then.
    void remove(Element* item);
    // Takes the last item out of the list without destroying it, in constant time; null
    // when the group is empty. The caller owns it then.
    Element* takeLast();
    // Swaps the item with the first one.
    void moveToFront(Element* item);
    void swap(int32_t i, int32_t j);

protected:
    explicit Group(ElementKind kind);

private:
    std::vector<Element*> m_items;
};

}
