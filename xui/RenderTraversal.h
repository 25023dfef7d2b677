#pragma once

#include "xui/Traversal.h"

namespace quillory {

class Painter;

// Draws every traversed, rendered widget that meets an invalid area of the root document,
// once per area and clipped to it (unless the widget asks not to be clipped), children over
// their container, then the container's overlay. Validates the document at the end.
//
// For developers: QUILLORY_DEBUG_INVALID=1 in the environment frames each redrawn area in
// magenta after drawing, so the areas of every frame stay visible until drawn over.
class RenderTraversal : public Traversal {
public:
    explicit RenderTraversal(Painter& painter);

    void run(Element* root) override;
    void visitWidget(Widget& widget) override;
    void visitContainer(Container& container) override;

private:
    void drawPendingAreas(Widget& widget);
    void frameInvalidAreas();

    Painter& m_painter;
};

}
