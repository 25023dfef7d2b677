#pragma once

#include "xui/ElementClass.h"
#include "xui/SliderTrack.h"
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

    void setType(SliderType type) { m_type = type; }
    SliderType type() const { return m_type; }
    // The value and the knob stay where they are.
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // Limited to the range; the knob moves to show it.
    void setValue(int value);
    int value() const { return m_value; }
    void setBackTexture(Surface* texture);
    Surface* backTexture() const { return m_back; }
    void setKnobTexture(Surface* texture);
    Surface* knobTexture() const { return m_knob; }
    void setKnobSound(Sfx* sound) { m_knobSound = sound; }

    Rect knobRect() const;
    int knobOffset() const { return m_knobOffset; }
    bool dragging() const { return m_dragging; }

protected:
    explicit Slider(ElementKind kind);

private:
    SliderTrack track() const;

    SliderType m_type { SliderType::Smooth };
    int m_minimum { 0 };
    int m_maximum { 0 };
    int m_value { 0 };
    Surface* m_back { nullptr };
    Surface* m_knob { nullptr };
    bool m_dragging { false };
    int m_knobOffset { 0 };
    int m_grabOffset { 0 };
    Sfx* m_knobSound { nullptr };
};

}
