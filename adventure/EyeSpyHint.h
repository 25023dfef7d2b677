#pragma once

#include "xui/Button.h"
#include "xui/ElementClass.h"

namespace quillory {

class EyeSpyArea;

// The eye spy screen's hint button: a click asks the area for a hint.
class EyeSpyHint : public Button {
public:
    static constexpr ElementKind Kind = 118;
    static const ElementClass elementClass;

    EyeSpyHint();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;

    void setArea(EyeSpyArea* area) { m_area = area; }
    EyeSpyArea* area() const { return m_area; }

private:
    EyeSpyArea* m_area { nullptr };
};

}
