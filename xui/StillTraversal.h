#pragma once

#include "xui/Traversal.h"
#include "xui/Widget.h"

namespace quillory {

// Asks every widget that the update pass would update how long it stays as it is
// (Widget::stillFor) and keeps the shortest answer: the time the update pass may leave the
// whole tree alone. Subtrees that the update pass skips are skipped here too.
class StillTraversal : public Traversal {
public:
    StillTraversal();

    void dispatch(Element* element) override;
    void visitWidget(Widget& widget) override;

    float stillFor() const { return m_stillFor; }

private:
    float m_stillFor { Widget::StillForever };
};

}
