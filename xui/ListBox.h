#pragma once

#include "xui/ElementClass.h"
#include "xui/Widget.h"

#include <string>
#include <vector>

namespace quillory {

class ApplicationLink;
class Font;
class Surface;

// A move of a list box's current item.
enum class ListMove : int {
    None = 0,
    Up = 2,
    Down = 3,
};

// A scrolling list of text rows, 28 pixels each, with one current, selected row. The
// player dialog shows the roster in one; choosing its first row asks for a new player.
class ListBox : public Widget {
public:
    static constexpr ElementKind Kind = 136;
    static const ElementClass elementClass;
    static constexpr int RowHeight = 28;

    struct Item {
        std::string text;
        int value { 0 };
        bool selected { false };
    };

    ListBox();
    bool isKindOf(ElementKind kind) const override;

    void render(Painter& painter) override;
    bool handleEvent(const InputEvent& event) override;

    // Appends an unselected item.
    void addItem(const std::string& text, int value);
    // If it is the current item, the one before it (if any) becomes current first.
    void removeItem(int index);
    void clearItems();
    // Makes the item the only selected and current one and scrolls it into view; an index
    // outside the list is ignored.
    void select(int index);
    // Moves the current item up or down one, kept within the list.
    void move(ListMove direction);
    // The Application's list commands name the move by its number (2 up, 3 down).
    void scroll(int operation);

    int indexOf(const std::string& text) const;
    std::string selectedText() const;
    int current() const { return m_current; }
    int count() const { return static_cast<int>(m_items.size()); }
    const Item* itemAt(int index) const;
    int scrollOffset() const { return m_scrollOffset; }
    bool active() const { return m_active; }
    ListMove pendingMove() const { return m_pendingMove; }

    void setFont(Font* font);
    Font* font() const { return m_font; }
    void setHighlightTexture(Surface* texture);
    void setApplication(ApplicationLink* application) { m_application = application; }

private:
    void makeCurrent(int index);
    void scrollIntoView();
    // The part of the box rows are drawn in: 4 pixels are kept free at the bottom.
    int visibleHeight() const { return height() - 4; }
    int rowTop(int index) const { return y() + RowHeight * index - m_scrollOffset; }

    std::vector<Item> m_items;
    int m_current { -1 };
    ListMove m_pendingMove { ListMove::None };
    bool m_active { true };
    Font* m_font { nullptr };
    Surface* m_highlight { nullptr };
    int m_scrollOffset { 0 };
    ApplicationLink* m_application { nullptr };
};

}
