/*
 * Asks a question over a scene by switching update, render and event flags on two widgets. Showing
 * the dialog freezes the scene and reveals the question; hiding it reverses both. The local
 * helpers accept null, so a dialog with only one of its references still handles that one.
 */
#include "adventure/LeaveEyeSpy.h"

#include "platform/PointerState.h"
#include "xui/AttributeContext.h"
#include "xui/Button.h"

namespace quillory {

namespace {

    void show(Widget* widget)
    {
        if (!widget)
            return;
        widget->setFlags(FlagsVisible, true);
        widget->invalidateSelf();
    }

    void hide(Widget* widget)
    {
        if (!widget)
            return;
        widget->clearFlags(FlagsVisible);
        widget->invalidateSelf();
    }

    void freeze(Widget* widget)
    {
        if (!widget)
            return;
        // The render flag is left alone, which is what keeps a frozen widget on the screen.
        widget->clearFlags(FlagUpdate | FlagEvents);
        widget->invalidateSelf();
    }

    // The buttons directly in `panel` show hovered when the pointer rests on them, edges
    // included, and normal otherwise, so that none keeps a hover the pointer has left.
    void refreshHover(Widget* panel)
    {
        auto* container = kindCast<Container>(panel);
        // A null panel or one that holds no children ends here.
        if (!container)
            return;
        const PointerState pointer = readPointerState();
        for (Widget* child : container->children()) {
            auto* button = kindCast<Button>(child);
            if (!button)
                continue;
            // A child's position is relative to its container. With the container at (100, 50), a
            // button at (20, 10) sized 80 by 30 covers x 120 to 200 and y 60 to 90, and both end
            // values count as inside.
            const Rect area { child->x() + container->x(), child->y() + container->y(), child->width(),
                child->height() };
            const bool inside = pointer.x >= area.x && pointer.x <= area.x + area.w && pointer.y >= area.y
                && pointer.y <= area.y + area.h;
            button->setState(inside ? 1 : 0);
        }
    }

}

LeaveEyeSpy::LeaveEyeSpy()
    : Dialog(Kind)
{
}

bool LeaveEyeSpy::isKindOf(ElementKind kind) const
{
    return kind == Kind || Dialog::isKindOf(kind);
}

void LeaveEyeSpy::onShow(int)
{
    freeze(m_underlying);
    show(m_content);
}

void LeaveEyeSpy::onHide(int)
{
    show(m_underlying);
    hide(m_content);
    refreshHover(m_content);
}

namespace {

void applyLeaveEyeSpyAttributes(AttributeContext& a)
{
    auto& dialog = static_cast<LeaveEyeSpy&>(a.element);
    // The lookup is given the Widget kind, which the cast after it relies on.
    dialog.setUnderlying(static_cast<Widget*>(a.referenceOfKind("underlay", Widget::Kind)));
    dialog.setContent(static_cast<Widget*>(a.referenceOfKind("overlay", Widget::Kind)));
}

}

const ElementClass LeaveEyeSpy::elementClass { "kx", "leaveeyespy", LeaveEyeSpy::Kind, createElement<LeaveEyeSpy>,
    applyLeaveEyeSpyAttributes };

}
