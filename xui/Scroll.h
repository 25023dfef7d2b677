#pragma once

#include "xui/ElementClass.h"
#include "xui/SliderKnob.h"
#include "xui/Widget.h"

namespace quillory {

class Surface;

// The vertical slider: the knob travels the back's height less its own. Dragging plays no
// sound and announces nothing; setting the value does not move the knob.
class Scroll : public Widget {
public:
    static constexpr ElementKind Kind = 158;
    static const ElementClass elementClass;

    Scroll();
    bool isKindOf(ElementKind kind) const override;

    void render(Painter& painter) override;
    bool handleEvent(const InputEvent& event) override;

    void setType(SliderType type) { m_knob.setType(type); }
    SliderType type() const { return m_knob.type(); }
    void setRange(int minimum, int maximum);
    int minimum() const { return m_knob.minimum(); }
    int maximum() const { return m_knob.maximum(); }
    void setValue(int value);
    int value() const { return m_knob.value(); }
    void setBackTexture(Surface* texture);
    Surface* backTexture() const { return m_knob.backTexture(); }
    void setKnobTexture(Surface* texture);
    Surface* knobTexture() const { return m_knob.knobTexture(); }

    Rect knobRect() const { return m_knob.knobRect(rect()); }
    int knobOffset() const { return m_knob.knobOffset(); }
    bool dragging() const { return m_knob.dragging(); }

private:
    SliderKnob m_knob { KnobAxis::Vertical };
};

}
