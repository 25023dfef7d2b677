/*
 * Keeps an ordered list of owned children and derives the automatic parts of its own rectangle
 * from theirs. List changes set or clear the child's parent and, in most cases, call a hook that
 * subclasses can override. Layout is lazy: a child's change only marks the bounds dirty, and the
 * next getBounds recomputes them, so rect() read before that can still hold the old values.
 */
#include "xui/Container.h"

#include "platform/ArrayGrowth.h"

#include <algorithm>

namespace quillory {

Container::Container()
    : Container(Kind)
{
}

Container::Container(ElementKind kind)
    : Widget(kind)
{
}

Container::~Container()
{
    // Children still in the list die with the container, without hooks; one that must survive has
    // to be taken out first.
    for (Widget* child : m_children)
        delete child;
}

bool Container::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

void Container::updateAutomaticBounds()
{
    // Cleared before setRect reports the new rectangle, so a mark set during that report survives
    // for the next getBounds.
    m_layoutDirty = false;
    Rect united;
    for (Widget* child : m_children)
        united = united.united(child->rect());
    if (united.isEmpty())
        united = {};
    // The automatic rectangle reaches from the container's origin to the far edges.
    united.w += united.x;
    // Zeroed only after x went into the width. One child at 10,5 sized 20 by 8 gives 0,0 and 30 by
    // 13, which keeps the child's offset inside the container.
    united.x = 0;
    united.h += united.y;
    united.y = 0;
    const Rect& now = rect();
    // Components that are not automatic keep their present value.
    setRect(m_autoX ? united.x : now.x, m_autoY ? united.y : now.y, m_autoW ? united.w : now.w,
        m_autoH ? united.h : now.h, Notify::Yes);
}

Rect Container::getBounds(Space space)
{
    if (m_layoutDirty && hasAutoBounds())
        updateAutomaticBounds();
    return Widget::getBounds(space);
}

void Container::setRect(int32_t x, int32_t y, int32_t w, int32_t h, Notify notify)
{
    bool moved = x != rect().x || y != rect().y;
    storeRect(x, y, w, h);
    if (notify == Notify::Yes)
        reportRectChange();
    // A change of size alone invalidates nothing here.
    if (moved)
        invalidateSelf();
}

void Container::onChildRectChanged(Widget*, int32_t, int32_t, int32_t, int32_t)
{
    if (hasAutoBounds())
        m_layoutDirty = true;
}

void Container::renderOverlay(Painter&)
{
}

void Container::onChildInserted(Widget*, int32_t)
{
}

void Container::onChildAdded(Widget*)
{
}

void Container::onChildRemoved(Widget*)
{
}

Widget* Container::childAt(int32_t index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_children[static_cast<size_t>(index)];
}

int32_t Container::indexOf(const Widget* child) const
{
    auto found = std::find(m_children.begin(), m_children.end(), child);
    return found == m_children.end() ? -1 : static_cast<int32_t>(found - m_children.begin());
}

void Container::add(Widget* child)
{
    if (!child)
        return;
    // Null is refused here, in insertAt and in replace, so code that walks the list needs no null
    // check.
    appendDoubling(m_children, child);
    child->setParent(this);
    onChildAdded(child);
}

void Container::insertAt(Widget* child, int32_t index)
{
    if (!child || index < 0)
        return;
    if (m_children.size() == m_children.capacity())
        m_children.reserve(m_children.size() + 1);
    if (index >= count())
        m_children.push_back(child);
    else
        m_children.insert(m_children.begin() + index, child);
    child->setParent(this);
    // The hook gets the index as requested: with three children and index 9 the child lands at 3,
    // but the hook is told 9.
    onChildInserted(child, index);
}

void Container::replace(Widget* old, Widget* replacement)
{
    int32_t index = indexOf(old);
    if (index < 0 || !replacement)
        return;
    // Done while the old child still has its parent, since setParent(nullptr) cuts its link to the
    // tree.
    old->invalidateSelf();
    m_children[static_cast<size_t>(index)] = replacement;
    old->setParent(nullptr);
    // At this point the replacement is already in the list but has no parent set by this call yet.
    onChildRemoved(old);
    replacement->setParent(this);
    onChildAdded(replacement);
}

void Container::remove(Widget* child)
{
    int32_t index = indexOf(child);
    if (index < 0)
        return;
    child->invalidateSelf();
    m_children.erase(m_children.begin() + index);
    child->setParent(nullptr);
    onChildRemoved(child);
}

Widget* Container::removeAt(int32_t index)
{
    Widget* child = childAt(index);
    if (!child)
        return nullptr;
    child->invalidateSelf();
    m_children.erase(m_children.begin() + index);
    child->setParent(nullptr);
    return child;
}

void Container::moveToEnd(Widget* child)
{
    int32_t index = indexOf(child);
    if (index < 0)
        return;
    m_children.erase(m_children.begin() + index);
    // The last child is drawn on top and offered input first. No hook runs and nothing is
    // invalidated, as in swap.
    m_children.push_back(child);
}

void Container::swap(int32_t i, int32_t j)
{
    if (i < 0 || j < 0 || i >= count() || j >= count())
        return;
    std::swap(m_children[static_cast<size_t>(i)], m_children[static_cast<size_t>(j)]);
}

void Container::setAutoBounds(bool x, bool y, bool w, bool h)
{
    m_autoX = x;
    m_autoY = y;
    m_autoW = w;
    m_autoH = h;
    m_layoutDirty = true;
}

}
