/*
 * Provides the default behaviour of a visual element: keeping its rectangle, converting between
 * container and canvas coordinates, and reporting what must be redrawn. A geometry change goes
 * through setRect, which marks the old place, stores the new rectangle, optionally notifies, and
 * marks the new place. Marking clips the area to the stored rectangle, finds the document at the
 * top of the tree and hands it the area in canvas pixels. Without a document at the top, nothing
 * is recorded.
 */
#include "xui/Widget.h"

#include "platform/DiagnosticLog.h"
#include "platform/Saturating.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/KindNames.h"

namespace quillory {

namespace {

    // The cursor is redrawn every frame; tracing it would bury everything else.
    constexpr ElementKind UntracedKind = 11;

}

Widget::Widget(ElementKind kind)
    : Element(kind)
{
}

Widget::~Widget() = default;

bool Widget::isKindOf(ElementKind kind) const
{
    return kind == Kind || Element::isKindOf(kind);
}

void Widget::onFlagsChanged(uint32_t)
{
    invalidateSelf();
}

Rect Widget::getBounds(Space space)
{
    if (space == Space::Local)
        return m_rect;
    // The cached world rectangle is refreshed only here, so worldRect() keeps its old value after
    // this widget or an enclosing container moves, until the world bounds are asked for again.
    m_worldRect = localToWorld(m_rect);
    return m_worldRect;
}

void Widget::setRect(int32_t x, int32_t y, int32_t w, int32_t h, Notify notify)
{
    // Must come before storeRect: invalidate clips to the stored rectangle, so afterwards the old
    // place could no longer be marked and its pixels would stay on the canvas.
    invalidateSelf();
    storeRect(x, y, w, h);
    if (notify == Notify::Yes)
        reportRectChange();
    invalidateSelf();
}

void Widget::update(float)
{
}

float Widget::stillFor() const
{
    return StillForever;
}

void Widget::render(Painter&)
{
}

bool Widget::handleEvent(const InputEvent&)
{
    return false;
}

void Widget::onRectChanged(int32_t, int32_t, int32_t, int32_t)
{
}

void Widget::setPosition(int32_t x, int32_t y)
{
    setRect(x, y, m_rect.w, m_rect.h, Notify::Yes);
}

void Widget::setSize(int32_t w, int32_t h)
{
    setRect(m_rect.x, m_rect.y, w, h, Notify::Yes);
}

void Widget::reportRectChange()
{
    // Only the direct parent is told; a container further up, beyond a group, is not.
    if (auto* container = kindCast<Container>(parent()))
        container->onChildRectChanged(this, m_rect.x, m_rect.y, m_rect.w, m_rect.h);
    onRectChanged(m_rect.x, m_rect.y, m_rect.w, m_rect.h);
}

void Widget::containerOffset(int32_t& dx, int32_t& dy) const
{
    dx = 0;
    dy = 0;
    // Ancestors that are not containers add nothing. Containers at 10,20 and 100,50 give an offset
    // of 110,70.
    for (Element* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        auto* container = kindCast<Container>(ancestor);
        if (!container)
            continue;
        // A container's position can follow its children, so it is asked, not read.
        Rect bounds = container->getBounds(Space::Local);
        dx = saturatingAdd(dx, bounds.x);
        dy = saturatingAdd(dy, bounds.y);
    }
}

Rect Widget::localToWorld(const Rect& rect) const
{
    int32_t dx, dy;
    containerOffset(dx, dy);
    return rect.translated(dx, dy);
}

Rect Widget::worldToLocal(const Rect& rect) const
{
    int32_t dx, dy;
    containerOffset(dx, dy);
    // Saturating, because the lowest 32-bit value has no positive counterpart.
    return rect.translated(saturatingNeg(dx), saturatingNeg(dy));
}

RectList Widget::localToWorld(const RectList& list) const
{
    int32_t dx, dy;
    containerOffset(dx, dy);
    RectList moved = list;
    moved.offset(dx, dy);
    return moved;
}

RectList Widget::worldToLocal(const RectList& list) const
{
    int32_t dx, dy;
    containerOffset(dx, dy);
    RectList moved = list;
    moved.offset(saturatingNeg(dx), saturatingNeg(dy));
    return moved;
}

Document* Widget::findDocument()
{
    Element* top = this;
    while (top->parent())
        top = top->parent();
    // Looked up afresh on each call, since the tree may have changed; document() returns what the
    // last call found.
    m_document = kindCast<Document>(top);
    return m_document;
}

void Widget::invalidate(const Rect& area)
{
    if (!m_invalidationEnabled)
        return;
    // A widget at 10,10 sized 50x20 and an area at 40,0 sized 100x100 leave 40,10 sized 20x20.
    Rect part = m_rect.intersection(area);
    if (part.isEmpty())
        return;
    bool trace = kind() != UntracedKind && DiagnosticLog::isActive();
    Document* doc = findDocument();
    if (!doc) {
        if (trace) {
            DiagnosticLog::write("  invalidate rect: %s", kindDisplayName(kind()));
            DiagnosticLog::write("  no document found!");
        }
        return;
    }
    Rect world = localToWorld(part);
    doc->addInvalidRect(world);
    if (trace) {
        DiagnosticLog::write("  invalidate rect: %s", kindDisplayName(kind()));
        DiagnosticLog::write("      local: %d,%d %d,%d", area.x, area.y, area.w, area.h);
        DiagnosticLog::write("      world: %d,%d %d,%d", world.x, world.y, world.w, world.h);
        DiagnosticLog::write("  document invalid areas:");
        for (const Rect& r : doc->invalidAreaList())
            DiagnosticLog::write("      %d,%d %d,%d", r.x, r.y, r.w, r.h);
    }
}

void Widget::invalidateSelf()
{
    if (m_invalidationEnabled)
        invalidate(m_rect);
}

void Widget::addPendingAreas(const RectList& list)
{
    RectList own(m_rect);
    own.intersectWith(list);
    if (!own.isEmpty())
        m_pendingAreas.addAll(own);
}

}
