#pragma once

#include "xui/ElementClass.h"
#include "xui/Container.h"

namespace quillory {

class CheckBox;

// A container of check boxes that keeps exactly one of them on. A click that turns another
// box on moves the selection in the next update; a click that turns the selected box off is
// undone in the next update.
class RadioButton : public Container {
public:
    static constexpr ElementKind Kind = 152;
    static const ElementClass elementClass;

    RadioButton();
    bool isKindOf(ElementKind kind) const override;
    void update(float dt) override;
    float stillFor() const override;

    int selectedIndex() const { return m_selected; }
    // Turns the box at `index` on and every other one off; an index without a box is ignored.
    void select(int index);

private:
    CheckBox* checkBoxAt(int index) const;

    int m_selected { 0 };
};

}
