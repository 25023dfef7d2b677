/*
 * Declares a widget that holds its own drag state and leaves the arithmetic between value and
 * pixels to a SliderTrack built on demand, so a changed range or texture takes effect at the next
 * drag motion.
 */
#pragma once

#include "xui/ElementClass.h"
#include "xui/SliderTrack.h"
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

    void setType(SliderType type) { m_type = type; }
    SliderType type() const { return m_type; }
    // Changes neither the value nor the knob offset, even when they no longer fit the new range.
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setValue(int value);
    int value() const { return m_value; }
    void setBackTexture(Surface* texture);
    Surface* backTexture() const { return m_back; }
    void setKnobTexture(Surface* texture);
    Surface* knobTexture() const { return m_knob; }

    Rect knobRect() const;
    int knobOffset() const { return m_knobOffset; }
    bool dragging() const { return m_dragging; }

private:
    SliderTrack track() const;

    SliderType m_type { SliderType::Smooth };
    int m_minimum { 0 };
    int m_maximum { 0 };
    int m_value { 0 };
    // Either texture may be null: it is then not drawn and its size counts as 0.
    Surface* m_back { nullptr };
    Surface* m_knob { nullptr };
    bool m_dragging { false };
    // Pixels from the widget's top to the knob's top; drag motion is what changes it.
    int m_knobOffset { 0 };
    // Pixels from the knob's top to the pressed point, meaningful only while m_dragging is true.
    int m_grabOffset { 0 };
};

}
