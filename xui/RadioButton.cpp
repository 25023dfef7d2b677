/*
 * Keeps the group consistent by polling: update() compares the boxes' states with m_selected,
 * which records the choice. select() sets both together, so the next update has nothing to
 * correct.
 */
#include "xui/RadioButton.h"

#include "xui/CheckBox.h"

namespace quillory {

RadioButton::RadioButton()
    : Container(Kind)
{
}

bool RadioButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || Container::isKindOf(kind);
}

CheckBox* RadioButton::checkBoxAt(int index) const
{
    // Null for a child that is not a check box; callers skip those, but they still take up an
    // index.
    return kindCast<CheckBox>(childAt(index));
}

void RadioButton::select(int index)
{
    if (!checkBoxAt(index))
        return;
    for (int i = 0; i < count(); ++i) {
        if (CheckBox* box = checkBoxAt(i))
            box->setState(i == index ? CheckBox::On : CheckBox::Off);
    }
    m_selected = index;
}

void RadioButton::update(float)
{
    bool anyOn = false;
    for (int i = 0; i < count(); ++i) {
        CheckBox* box = checkBoxAt(i);
        if (!box || box->state() != CheckBox::On)
            continue;
        anyOn = true;
        if (i == m_selected)
            continue;
        if (CheckBox* previous = checkBoxAt(m_selected))
            previous->setState(CheckBox::Off);
        m_selected = i;
        // One move per update: with 0 selected and box 2 newly on, box 0 goes off and 2 is
        // recorded.
        return;
    }
    if (!anyOn) {
        if (CheckBox* selected = checkBoxAt(m_selected))
            selected->setState(CheckBox::On);
    }
}

float RadioButton::stillFor() const
{
    // The boxes change only by input; the pass after it puts the group right.
    return StillForever;
}

const ElementClass RadioButton::elementClass { "kx", "radiobutton", RadioButton::Kind, createElement<RadioButton> };

}
