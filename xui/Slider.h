#pragma once

#include "xui/ElementClass.h"
#include "xui/SliderKnob.h"
#include "xui/Widget.h"

namespace quillory {

class Sfx;
class Surface;

// A horizontal knob dragged over a back texture; its value lies between a minimum and a
// maximum. The knob travels the back's width less its own.
class Slider : public Widget {
public:
    static constexpr ElementKind Kind = 10;
    static const ElementClass elementClass;

    Slider();
    bool isKindOf(ElementKind kind) const override;

    void render(Painter& painter) override;
    bool handleEvent(const InputEvent& event) override;

    // Called after every change of the value by dragging.
    virtual void onValueChanged();

    void setType(SliderType type) { m_knob.setType(type); }
    SliderType type() const { return m_knob.type(); }
    // The value and the knob stay where they are.
    void setRange(int minimum, int maximum);
    int minimum() const { return m_knob.minimum(); }
    int maximum() const { return m_knob.maximum(); }
    // Limited to the range; the knob moves to show it.
    void setValue(int value);
    int value() const { return m_knob.value(); }
    void setBackTexture(Surface* texture);
    Surface* backTexture() const { return m_knob.backTexture(); }
    void setKnobTexture(Surface* texture);
    Surface* knobTexture() const { return m_knob.knobTexture(); }
    void setKnobSound(Sfx* sound) { m_knobSound = sound; }

    Rect knobRect() const { return m_knob.knobRect(rect()); }
    int knobOffset() const { return m_knob.knobOffset(); }
    bool dragging() const { return m_knob.dragging(); }

protected:
    explicit Slider(ElementKind kind);

private:
    SliderKnob m_knob { KnobAxis::Horizontal };
    Sfx* m_knobSound { nullptr };
};

}
