#pragma once

#include "platform/InputEvent.h"
#include "xui/Traversal.h"

#include <vector>

namespace quillory {

// Offers one input event to the widgets front to back until one consumes it: the last child
// (drawn on top) first, a container before its children. Pointer positions reach each widget
// in its parent's coordinates. Documents are visited as plain groups.
class EventTraversal : public Traversal {
public:
    explicit EventTraversal(const InputEvent& event);

    // Nothing for an event of kind 0.
    void run(Element* root) override;
    void dispatch(Element* element) override;

    // True once a widget consumed the event.
    bool consumed() const { return m_consumed; }

private:
    // Each returns false to stop the traversal.
    bool offer(Element* element);
    bool offerToWidget(Widget& widget);
    bool offerToContainer(Container& container);
    bool offerToGroup(Group& group);

    InputEvent m_event;
    int32_t m_dx { 0 };
    int32_t m_dy { 0 };
    std::vector<std::pair<int32_t, int32_t>> m_offsets;
    bool m_consumed { false };
};

}
