#pragma once

#include <limits>

#include "platform/InputEvent.h"
#include "platform/Rect.h"
#include "xui/Element.h"
#include "xui/RectList.h"

namespace quillory {

class Document;
class Painter;

// Which rectangle getBounds answers: as stored (relative to the enclosing container) or
// in canvas pixels.
enum class Space { Local, World };

// Whether a rectangle change is reported to the parent container and to onRectChanged.
enum class Notify { No, Yes };

// Every visual element. Its rectangle is relative to the top-left corner of the nearest
// enclosing container; groups and documents do not move what they hold.
class Widget : public Element {
public:
    // What stillFor answers for a widget that nothing but input or another element moves.
    static constexpr float StillForever = std::numeric_limits<float>::infinity();

    static constexpr ElementKind Kind = 2;

    explicit Widget(ElementKind kind);
    ~Widget() override;

    bool isKindOf(ElementKind kind) const override;
    // Showing or hiding a widget redraws the area it covers.
    void onFlagsChanged(uint32_t flags) override;

    // The rectangle as stored, or moved by the positions of all enclosing containers (the
    // world rectangle, also kept in worldRect()).
    virtual Rect getBounds(Space space);
    virtual void setRect(int32_t x, int32_t y, int32_t w, int32_t h, Notify notify);
    // Advances animations by `dt` seconds; called by the update pass. A class that gives
    // update something to do also says in stillFor when it has nothing to do.
    virtual void update(float dt);
    // How long, in seconds, the update pass may go on leaving this widget as it is, so that
    // the frames of that time can be slept through and run as one: 0 while it moves or
    // counts towards something, the time left before its next change, or StillForever
    // when only input or another element can change it. The plain widget does nothing by
    // itself.
    virtual float stillFor() const;
    // Draws the widget; the painter's origin is the enclosing container's top-left corner
    // and its clip is the area being redrawn.
    virtual void render(Painter& painter);
    // Offered one input event, its pointer position in the parent's coordinates; true when
    // the widget consumed it.
    virtual bool handleEvent(const InputEvent& event);
    virtual void onRectChanged(int32_t x, int32_t y, int32_t w, int32_t h);

    const Rect& rect() const { return m_rect; }
    const Rect& worldRect() const { return m_worldRect; }
    int32_t x() const { return m_rect.x; }
    int32_t y() const { return m_rect.y; }
    int32_t width() const { return m_rect.w; }
    int32_t height() const { return m_rect.h; }

    struct Size {
        int32_t w { 0 };
        int32_t h { 0 };
    };
    Size size() const { return { m_rect.w, m_rect.h }; }

    // Both invalidate the old and the new place and always report the change.
    void setPosition(int32_t x, int32_t y);
    void setSize(int32_t w, int32_t h);
    void setRect(const Rect& rect, Notify notify) { setRect(rect.x, rect.y, rect.w, rect.h, notify); }
    void setPositionAndSize(int32_t x, int32_t y, Size size, Notify notify) { setRect(x, y, size.w, size.h, notify); }

    // Adds (localToWorld) or subtracts (worldToLocal) the positions of all enclosing
    // containers; used to move areas between the parent's coordinates and the canvas.
    Rect localToWorld(const Rect& rect) const;
    Rect worldToLocal(const Rect& rect) const;
    RectList localToWorld(const RectList& list) const;
    RectList worldToLocal(const RectList& list) const;

    // The document at the top of the tree, or null when the widget is not attached below one.
    Document* findDocument();
    Document* document() const { return m_document; }

    // Records `area` (parent coordinates) as needing a redraw: clipped to the widget, moved
    // to canvas pixels and added to the document's invalid areas. Never paints.
    void invalidate(const Rect& area);
    void invalidateSelf();

    // Areas of this widget (parent coordinates) to be drawn by the next render pass.
    void addPendingAreas(const RectList& list);
    const RectList& pendingAreas() const { return m_pendingAreas; }
    void clearPendingAreas() { m_pendingAreas.clear(); }

    void setClipToArea(bool clip) { m_clipToArea = clip; }
    bool clipToArea() const { return m_clipToArea; }
    void enableInvalidation() { m_invalidationEnabled = true; }
    void disableInvalidation() { m_invalidationEnabled = false; }
    bool invalidationEnabled() const { return m_invalidationEnabled; }

protected:
    // Tells the parent container (when there is one) and then the widget itself.
    void reportRectChange();
    void storeRect(int32_t x, int32_t y, int32_t w, int32_t h) { m_rect = { x, y, w, h }; }

private:
    // The sum of the positions of all enclosing containers.
    void containerOffset(int32_t& dx, int32_t& dy) const;

    Rect m_rect;
    Rect m_worldRect;
    RectList m_pendingAreas;
    Document* m_document { nullptr };
    bool m_clipToArea { true };
    bool m_invalidationEnabled { true };
};

}
