/*
 * Keeps rows of text with one current row, and turns clicks, arrow keys and outside commands into
 * changes of it. Those paths meet in makeCurrent, which updates the selection marks, scrolls the
 * row into view and invalidates the box. Drawing and hit testing both place rows with rowTop, so
 * they agree on the scroll offset.
 */
#include "xui/ListBox.h"

#include "platform/Painter.h"
#include "platform/Surface.h"
#include "xui/ApplicationLink.h"
#include "xui/Label.h"
#include "xui/PointerPosition.h"

#include <algorithm>
#include "platform/Font.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

constexpr int KeyUp = 273;
constexpr int KeyDown = 274;
constexpr uint8_t KeyPressed = 1;

}

ListBox::ListBox()
    : Widget(Kind)
{
}

bool ListBox::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

void ListBox::setFont(Font* font)
{
    m_font = font;
    invalidateSelf();
}

void ListBox::setHighlightTexture(Surface* texture)
{
    m_highlight = texture;
    invalidateSelf();
}

void ListBox::addItem(const std::string& text, int value)
{
    m_items.push_back({ text, value, false });
    invalidateSelf();
}

void ListBox::removeItem(int index)
{
    if (index < 0 || index >= count())
        return;
    // The row before must be selected while the indices still hold, before the erase. Removing the
    // current first row leaves no current row, even if others remain.
    if (index == m_current) {
        if (index > 0)
            select(index - 1);
        else
            m_current = -1;
    }
    m_items.erase(m_items.begin() + index);
    // Rows after the erased one move down by one index: with row 3 current, removing row 1 makes
    // it row 2.
    if (m_current > index)
        m_current -= 1;
    invalidateSelf();
}

void ListBox::clearItems()
{
    m_items.clear();
    m_current = -1;
    m_scrollOffset = 0;
    invalidateSelf();
}

// The pointer refers into the vector, so adding, removing or clearing items can make it invalid.
const ListBox::Item* ListBox::itemAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return &m_items[index];
}

// With duplicate texts the first one is found; -1 means none.
int ListBox::indexOf(const std::string& text) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_items[i].text == text)
            return i;
    }
    return -1;
}

std::string ListBox::selectedText() const
{
    const Item* item = itemAt(m_current);
    return item ? item->text : std::string();
}

void ListBox::makeCurrent(int index)
{
    // Rewriting every mark keeps at most one row selected and in step with m_current.
    for (int i = 0; i < count(); ++i)
        m_items[i].selected = i == index;
    m_current = index;
    scrollIntoView();
    invalidateSelf();
}

void ListBox::select(int index)
{
    if (index < 0 || index >= count())
        return;
    makeCurrent(index);
}

void ListBox::move(ListMove direction)
{
    if (m_items.empty() || direction == ListMove::None)
        return;
    int step = direction == ListMove::Up ? -1 : 1;
    // With no current row (-1) either direction lands on row 0, since both -2 and 0 clamp to it.
    makeCurrent(std::clamp(m_current + step, 0, count() - 1));
}

void ListBox::scroll(int operation)
{
    // Other numbers are dropped here because move treats whatever is neither None nor Up as a step
    // down.
    if (operation == static_cast<int>(ListMove::Up) || operation == static_cast<int>(ListMove::Down))
        move(static_cast<ListMove>(operation));
}

// Moves the offset in whole rows, just far enough. In a box 100 high, 96 pixels show; row 4 spans
// 112 to 140, so the offset goes from 0 to 28 to 56, where the view ends at 152.
void ListBox::scrollIntoView()
{
    if (m_current < 0)
        return;
    int top = RowHeight * m_current;
    int bottom = top + RowHeight;
    if (top < m_scrollOffset) {
        while (top < m_scrollOffset)
            m_scrollOffset -= RowHeight;
    } else {
        // The second condition stops the scroll at the row's own top when the box is too short to
        // show a whole row.
        while (bottom > m_scrollOffset + visibleHeight() && top > m_scrollOffset)
            m_scrollOffset += RowHeight;
    }
    m_scrollOffset = std::max(0, m_scrollOffset);
}

void ListBox::render(Painter& painter)
{
    const Rect& r = rect();
    Painter::ScopedClip clip(painter, { r.x, r.y, r.w, visibleHeight() });
    // Starts at the first row in view: an offset of 56 skips rows 0 and 1. The loop ends at the
    // first row below the visible part, and the clip cuts a row that shows only partly.
    for (int i = std::max(0, m_scrollOffset / RowHeight); i < count(); ++i) {
        int top = rowTop(i);
        if (top >= r.y + visibleHeight())
            break;
        // A temporary label places the text, so rows follow the same alignment rules as ordinary
        // labels.
        Label text;
        text.setFont(m_font);
        text.setVerticalAlignment(static_cast<int>(TextVAlign::Middle));
        text.setRect(r.x + 4, top + 3, r.w, RowHeight, Notify::No);
        text.setCaption(m_items[i].text);
        text.render(painter);
        // Drawn after the text, so the highlight lies on top of it.
        if (m_items[i].selected && m_highlight)
            painter.blit(*m_highlight, m_highlight->bounds(), r.x + 4, top + 3);
    }
}

bool ListBox::handleEvent(const InputEvent& event)
{
    switch (event.kind) {
    case InputPointerDown: {
        int px = pointerX(event);
        int py = pointerY(event);
        // A press outside the box is left for other widgets. One inside is consumed even when it
        // hits no row.
        if (event.code != LeftButton || !rect().containsPoint(px, py))
            return false;
        m_active = true;
        // Rows span the box less 2 pixels on each side, both edges of the band included;
        // on an edge shared by two rows the later one wins.
        int chosen = -1;
        if (px >= x() + 2 && px <= x() + width() - 2) {
            for (int i = 0; i < count(); ++i) {
                int top = rowTop(i);
                if (top > y() + height())
                    break;
                if (py >= top && py <= top + RowHeight)
                    chosen = i;
            }
        }
        if (chosen >= 0) {
            makeCurrent(chosen);
            if (chosen == 0 && m_application)
                m_application->openNewPlayerDialog(true);
        }
        return true;
    }
    case InputKeyDown:
        // Keys are ignored until the box is active, and a key-down event counts only with the
        // pressed code.
        if (!m_active || event.code != KeyPressed)
            return false;
        if (event.keySymbol == KeyUp)
            m_pendingMove = ListMove::Up;
        else if (event.keySymbol == KeyDown)
            m_pendingMove = ListMove::Down;
        else
            return false;
        // The move happens at once; m_pendingMove merely records the direction until a release.
        move(m_pendingMove);
        return true;
    case InputKeyUp:
        // Releasing either arrow clears the recorded move, whichever of the two set it.
        if (!m_active || (event.keySymbol != KeyUp && event.keySymbol != KeyDown))
            return false;
        m_pendingMove = ListMove::None;
        return true;
    default:
        return false;
    }
}

namespace {

void applyListBoxAttributes(AttributeContext& a)
{
    auto& list = static_cast<ListBox&>(a.element);
    list.setFont(a.reference<Font>("font"));
    list.setHighlightTexture(a.texture("highlight"));
}

}

const ElementClass ListBox::elementClass { "kx", "listbox", ListBox::Kind, createElement<ListBox>,
    applyListBoxAttributes };

}
