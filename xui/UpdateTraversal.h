#pragma once

#include "xui/Traversal.h"

namespace quillory {

// The per-frame update pass: every traversed widget whose own "update" flag and whose
// ancestors' "update" flags are set advances its animations by the elapsed time. A container
// is updated before its children.
class UpdateTraversal : public Traversal {
public:
    explicit UpdateTraversal(float dt);

    void dispatch(Element* element) override;
    void visitWidget(Widget& widget) override;

private:
    float m_dt;
};

}
