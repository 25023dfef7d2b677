/*
 * Walks the element tree and redraws what the document holds as invalid. Each widget turns the
 * invalid areas within its world bounds into pending areas in its own coordinates, then renders
 * once per pending area. A container does the same, then visits its children in index order and
 * draws its overlay last. The document's areas are read throughout the walk, so the document is
 * validated only after it; without a document, only areas already pending are drawn.
 */
#include "xui/RenderTraversal.h"

#include "platform/DiagnosticLog.h"
#include "platform/Painter.h"
#include "xui/ClippedAreas.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/KindNames.h"

#include <cstdlib>
#include <cstring>

namespace quillory {

namespace {

    constexpr ElementKind UntracedKind = 11;

    bool framesInvalidAreas()
    {
        // Read once, on the first call; unset, empty or exactly "0" means off.
        static const bool on = [] {
            const char* value = std::getenv("QUILLORY_DEBUG_INVALID");
            return value && *value && std::strcmp(value, "0") != 0;
        }();
        return on;
    }

}

RenderTraversal::RenderTraversal(Painter& painter)
    : Traversal(FlagTraverse | FlagRender)
    , m_painter(painter)
{
}

void RenderTraversal::run(Element* root)
{
    Traversal::run(root);
    if (!m_document)
        return;
    // The frames come from the document's invalid list, so they are drawn before validate().
    if (framesInvalidAreas())
        frameInvalidAreas();
    m_document->validate();
}

void RenderTraversal::visitWidget(Widget& widget)
{
    if (m_document) {
        RectList areas = m_document->invalidAreasWithin(widget.getBounds(Space::World));
        if (!areas.isEmpty())
            widget.addPendingAreas(widget.worldToLocal(areas));
    }
    drawPendingAreas(widget);
    widget.clearPendingAreas();
}

void RenderTraversal::drawPendingAreas(Widget& widget)
{
    if (widget.pendingAreas().isEmpty())
        return;
    bool trace = widget.kind() != UntracedKind && DiagnosticLog::isActive();
    if (trace) {
        const Rect& r = widget.rect();
        DiagnosticLog::write("rendering: %s %d,%d %d,%d", kindDisplayName(widget.kind()), r.x, r.y, r.w, r.h);
    }
    // A copy: rendering may invalidate the widget again, which must wait for the next frame.
    RectList areas = widget.pendingAreas();
    paintClippedAreas(m_painter, widget, areas, [&](const Rect& area) {
        if (trace) {
            const Rect& c = m_painter.clip();
            DiagnosticLog::write("render: %d,%d %d,%d", area.x, area.y, area.w, area.h);
            DiagnosticLog::write("  clip: %d,%d %d,%d", c.x, c.y, c.w, c.h);
        }
        widget.render(m_painter);
    });
    if (trace)
        DiagnosticLog::write("    done.");
}

void RenderTraversal::visitContainer(Container& container)
{
    visitWidget(container);
    {
        // The scope ends before the overlay, which is therefore drawn from the same origin as the
        // container itself, not the children's.
        Painter::OriginSaver origin(m_painter);
        m_painter.translate(container.x(), container.y());
        for (int32_t i = 0; i < container.count(); ++i)
            dispatch(container.childAt(i));
    }
    if (!m_document)
        return;
    // Asked of the document again, because visitWidget() has already cleared the container's
    // pending areas.
    RectList areas = container.worldToLocal(m_document->invalidAreasWithin(container.getBounds(Space::World)));
    paintClippedAreas(m_painter, container, areas, [&](const Rect&) { container.renderOverlay(m_painter); });
}

void RenderTraversal::frameInvalidAreas()
{
    Painter::ClipSaver saver(m_painter);
    m_painter.setClip(RectList::Canvas);
    m_painter.setColour(255, 0, 255);
    m_painter.setAlpha(255);
    for (const Rect& area : m_document->invalidAreaList())
        m_painter.drawRect(area);
}

}
