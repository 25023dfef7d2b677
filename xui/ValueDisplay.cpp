#include "xui/ValueDisplay.h"

#include "platform/Painter.h"

namespace quillory {

ValueDisplay::ValueDisplay(ElementKind kind)
    : Widget(kind)
{
}

void ValueDisplay::render(Painter& painter)
{
    m_label.setRect(rect(), Notify::Yes);
    m_label.addPendingAreas(RectList(m_label.rect()));
    // The label belongs to no document, so its own invalidation here goes nowhere; the
    // painter's clip already limits it to the area redrawn for this widget.
    m_label.setCaption(text());
    for (const Rect& area : m_label.pendingAreas()) {
        if (m_label.clipToArea()) {
            painter.pushClip();
            painter.intersectClip(area);
        }
        m_label.render(painter);
        if (m_label.clipToArea())
            painter.popClip();
    }
    m_label.clearPendingAreas();
}

}
