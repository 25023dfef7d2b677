#include "xui/ValueDisplay.h"

#include "platform/Painter.h"
#include "xui/ClippedAreas.h"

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
    paintClippedAreas(painter, m_label, m_label.pendingAreas(), [&](const Rect&) { m_label.render(painter); });
    m_label.clearPendingAreas();
}

}
