#pragma once

#include "platform/Rect.h"
#include "xui/SliderTrack.h"

namespace quillory {

class Painter;
class Surface;
struct InputEvent;

// Which way a knob travels over its back texture.
enum class KnobAxis {
    Horizontal,
    Vertical,
};

// What an input event did to a knob, so that its widget can add its own reaction (a sound
// on the grab, a notice after a move) before it repaints.
enum class KnobChange {
    None,
    Grabbed,
    Released,
    Moved,
};

// The state and the behaviour the horizontal slider and the vertical scroll share: a range,
// a value, a back and a knob texture, and the left-button drag that moves the knob along
// one axis. The widget that owns it keeps its own kind, attributes and virtual slots and
// decides whether setting the value moves the knob.
class SliderKnob {
public:
    explicit SliderKnob(KnobAxis axis)
        : m_axis(axis)
    {
    }

    void setType(SliderType type) { m_type = type; }
    SliderType type() const { return m_type; }
    // The value and the knob stay where they are.
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // Stores the value as given; the knob stays where it is.
    void setValue(int value) { m_value = value; }
    // Limits the value to the range and moves the knob to show it.
    void showValue(int value);
    int value() const { return m_value; }
    void setBackTexture(Surface* texture) { m_back = texture; }
    Surface* backTexture() const { return m_back; }
    void setKnobTexture(Surface* texture) { m_knob = texture; }
    Surface* knobTexture() const { return m_knob; }

    // The knob's place on screen for a widget standing at `widget`.
    Rect knobRect(const Rect& widget) const;
    int knobOffset() const { return m_knobOffset; }
    bool dragging() const { return m_dragging; }

    // Draws the back over the widget's rectangle and the knob at its place.
    void render(Painter& painter, const Rect& widget) const;
    // A left press on the knob grabs it, motion while grabbed moves it (and the value with
    // it), a left release lets it go; anything else is left alone.
    KnobChange handleEvent(const InputEvent& event, const Rect& widget);

private:
    SliderTrack track() const;
    int along(int x, int y) const { return m_axis == KnobAxis::Horizontal ? x : y; }

    KnobAxis m_axis;
    SliderType m_type { SliderType::Smooth };
    int m_minimum { 0 };
    int m_maximum { 0 };
    int m_value { 0 };
    Surface* m_back { nullptr };
    Surface* m_knob { nullptr };
    bool m_dragging { false };
    int m_knobOffset { 0 };
    int m_grabOffset { 0 };
};

}
