#pragma once

#include "xui/Traversal.h"

namespace quillory {

// Collects the pending areas of every drawn widget into the first document met (the root),
// so that widgets redrawn every frame without invalidating (the cursor) are drawn again.
// The pending areas stay with the widgets: the render pass consumes them.
class InvalidationTraversal : public Traversal {
public:
    InvalidationTraversal();

    void run(Element* root) override;
    void dispatch(Element* element) override;
    void visitWidget(Widget& widget) override;

private:
    bool m_updating { true };
    bool m_drawing { true };
};

}
