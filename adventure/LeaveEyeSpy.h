#pragma once

#include "xui/Dialog.h"
#include "xui/ElementClass.h"

namespace quillory {

// The question whether to leave the eye spy scene for the main menu. Showing it freezes
// the scene behind it (still drawn, no updates, no input) and shows the question; hiding
// it gives the scene back.
class LeaveEyeSpy : public Dialog {
public:
    static constexpr ElementKind Kind = 132;
    static const ElementClass elementClass;

    LeaveEyeSpy();
    bool isKindOf(ElementKind kind) const override;

    void onShow(int code) override;
    void onHide(int code) override;
    Widget* content() override { return m_content; }
    Widget* underlying() override { return m_underlying; }

    void setContent(Widget* content) { m_content = content; }
    void setUnderlying(Widget* underlying) { m_underlying = underlying; }

private:
    Widget* m_underlying { nullptr };
    Widget* m_content { nullptr };
};

}
