#pragma once

#include "xui/Widget.h"

#include <vector>

namespace quillory {

// A widget that holds and owns child widgets. Children are positioned relative to the
// container's top-left corner, drawn first to last and offered input last to first. Any
// component of its rectangle can follow the children (the automatic bounds).
class Container : public Widget {
public:
    static constexpr ElementKind Kind = 5;

    Container();
    ~Container() override;

    bool isKindOf(ElementKind kind) const override;
    // Recomputes the automatic bounds first when a child moved since the last call.
    Rect getBounds(Space space) override;
    // Invalidates only when the position changed: the children redraw their own areas.
    void setRect(int32_t x, int32_t y, int32_t w, int32_t h, Notify notify) override;
    using Widget::setRect;

    virtual void onChildRectChanged(Widget* child, int32_t x, int32_t y, int32_t w, int32_t h);
    // Drawing done after the children, clipped to each invalid area.
    virtual void renderOverlay(Painter& painter);
    virtual void onChildInserted(Widget* child, int32_t index);
    virtual void onChildAdded(Widget* child);
    virtual void onChildRemoved(Widget* child);

    int32_t count() const { return static_cast<int32_t>(m_children.size()); }
    Widget* childAt(int32_t index) const;
    int32_t indexOf(const Widget* child) const;
    const std::vector<Widget*>& children() const { return m_children; }

    // Takes ownership of `child`.
    void add(Widget* child);
    void insertAt(Widget* child, int32_t index);
    // `replacement` takes the place of `old`; ownership of `old` goes back to the caller.
    void replace(Widget* old, Widget* replacement);
    // Takes the child out of the list without destroying it; the caller owns it then.
    void remove(Widget* child);
    // As remove, but without onChildRemoved; null when the index is out of range.
    Widget* removeAt(int32_t index);
    void moveToEnd(Widget* child);
    void swap(int32_t i, int32_t j);

    // Which components follow the children; set by the loader for missing attributes.
    void setAutoBounds(bool x, bool y, bool w, bool h);
    bool autoX() const { return m_autoX; }
    bool autoY() const { return m_autoY; }
    bool autoW() const { return m_autoW; }
    bool autoH() const { return m_autoH; }
    bool hasAutoBounds() const { return m_autoX || m_autoY || m_autoW || m_autoH; }
    bool layoutDirty() const { return m_layoutDirty; }
    void setLayoutDirty() { m_layoutDirty = true; }

protected:
    // For subclasses that are containers under another kind.
    explicit Container(ElementKind kind);

private:
    void updateAutomaticBounds();

    std::vector<Widget*> m_children;
    bool m_layoutDirty { true };
    bool m_autoX { true };
    bool m_autoY { true };
    bool m_autoW { true };
    bool m_autoH { true };
};

}
