#pragma once

#include "xui/ElementClass.h"
#include "xui/Widget.h"

namespace quillory {

class ApplicationLink;

// An invisible area over the pause panel: a left press inside it brings back the table and
// the board, wakes the screen behind, closes the panel and lets the game run on.
class UnpauseHotSpot : public Widget {
public:
    static constexpr ElementKind Kind = 162;
    static const ElementClass elementClass;

    enum class Slot { Plate, LevelArea, Board, Underlay, Overlay };

    UnpauseHotSpot();
    bool isKindOf(ElementKind kind) const override;
    bool handleEvent(const InputEvent& event) override;

    void setSlot(Slot slot, Widget* element) { m_slots[static_cast<size_t>(slot)] = element; }
    Widget* slot(Slot slot) const { return m_slots[static_cast<size_t>(slot)]; }
    void setApplication(ApplicationLink* application) { m_application = application; }

private:
    static constexpr size_t SlotCount = 5;

    void unpause();

    Widget* m_slots[SlotCount] {};
    ApplicationLink* m_application { nullptr };
};

}
