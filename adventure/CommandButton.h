#pragma once

#include "xui/Button.h"
#include "xui/ElementClass.h"

#include <array>

namespace quillory {

class ApplicationLink;
class Cursor;

// The elements a command button rearranges when it is clicked. Each class reads the
// attributes of the slots it uses; the Application fills the board slot itself.
enum class ButtonSlot { Plate, Board, Underlay, Overlay };

// The base of the buttons that drive the menus and dialogs: a button with a few element
// slots and the Application that receives its command. Without an Application a click
// only rearranges the slots' elements and sends nothing.
class CommandButton : public Button {
public:
    bool isKindOf(ElementKind kind) const override;
    // Every command button shows the hand.
    bool updateCursor(Cursor* cursor) override;

    void setApplication(ApplicationLink* application) { m_application = application; }
    ApplicationLink* application() const { return m_application; }
    void setSlot(ButtonSlot slot, Widget* element) { m_slots[static_cast<size_t>(slot)] = element; }
    Widget* slot(ButtonSlot slot) const { return m_slots[static_cast<size_t>(slot)]; }
    // The card board the menu and pause buttons hide, and the resume button shows.
    void setBoard(Widget* board) { setSlot(ButtonSlot::Board, board); }

    // Places the button in the middle of `parent` across (a little right of the exact
    // middle, as the panels are drawn), keeping its height; a parent that is not a widget
    // leaves it where it is.
    void centreInParent(Element* parent);

protected:
    explicit CommandButton(ElementKind kind);
    // Passes `command` to the Application, when there is one.
    void send(int command);

private:
    static constexpr size_t SlotCount = 4;

    ApplicationLink* m_application { nullptr };
    std::array<Widget*, SlotCount> m_slots {};
};

}
