/*
 * Carries one stored input event down an element tree and stops at the first widget that consumes
 * it. The boolean results steer the walk: true means carry on, false unwinds every enclosing loop.
 * run() resets the shared offset and result, offer() picks a branch by kind, and the container
 * branch moves the offset while its children are visited.
 */
#include "xui/EventTraversal.h"

#include "xui/Container.h"
#include "xui/Group.h"

namespace quillory {

EventTraversal::EventTraversal(const InputEvent& event)
    : Traversal(FlagTraverse | FlagEvents)
    , m_event(event)
{
}

void EventTraversal::run(Element* root)
{
    if (m_event.kind == InputNone)
        return;
    m_dx = 0;
    m_dy = 0;
    m_offsets.clear();
    m_consumed = false;
    dispatch(root);
}

void EventTraversal::dispatch(Element* element)
{
    offer(element);
}

bool EventTraversal::offer(Element* element)
{
    if (!element || !element->hasFlags(m_mask))
        return true;
    // Containers are widgets too, so this test must come before the widget test, or their children
    // would never be offered the event.
    if (auto* container = kindCast<Container>(element))
        return offerToContainer(*container);
    if (auto* widget = kindCast<Widget>(element))
        return offerToWidget(*widget);
    if (auto* group = kindCast<Group>(element))
        return offerToGroup(*group);
    return true;
}

bool EventTraversal::offerToWidget(Widget& widget)
{
    // Each widget gets its own shifted copy; m_event keeps the original position for the next one.
    InputEvent copy = m_event;
    if (copy.kind == InputPointerMotion || copy.kind == InputPointerDown || copy.kind == InputPointerUp) {
        // Positions are 16-bit: one left of or above the container wraps, and handlers
        // read it as outside.
        copy.x = static_cast<uint16_t>(copy.x + m_dx);
        copy.y = static_cast<uint16_t>(copy.y + m_dy);
    }
    if (widget.handleEvent(copy)) {
        m_consumed = true;
        return false;
    }
    return true;
}

bool EventTraversal::offerToContainer(Container& container)
{
    if (!offerToWidget(container))
        return false;
    m_offsets.emplace_back(m_dx, m_dy);
    // Offsets add up: inside containers at x 100 and then x 20, a pointer at 150 arrives as 150 -
    // 120 = 30.
    m_dx -= container.x();
    m_dy -= container.y();
    bool goOn = true;
    // A handler may remove children; the index is checked against the current count.
    for (int32_t i = container.count() - 1; i >= 0 && goOn; --i) {
        if (i < container.count())
            goOn = offer(container.childAt(i));
    }
    m_dx = m_offsets.back().first;
    m_dy = m_offsets.back().second;
    m_offsets.pop_back();
    return goOn;
}

bool EventTraversal::offerToGroup(Group& group)
{
    for (int32_t i = group.count() - 1; i >= 0; --i) {
        if (i < group.count() && !offer(group.itemAt(i)))
            return false;
    }
    return true;
}

}
