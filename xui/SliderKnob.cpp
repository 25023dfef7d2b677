/*
 * Runs one drag along either axis for the widget that owns it, which passes in its rectangle on
 * each call because none is stored here. The function along() picks the x or y part, so the same
 * formulas serve both directions. A drag derives the value from the knob offset, while showValue()
 * derives the offset from the value.
 */
#include "xui/SliderKnob.h"

#include "platform/Painter.h"
#include "platform/Surface.h"
#include "xui/PointerPosition.h"

namespace quillory {

namespace {

int widthOf(const Surface* surface)
{
    return surface ? surface->width() : 0;
}

int heightOf(const Surface* surface)
{
    return surface ? surface->height() : 0;
}

}

void SliderKnob::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

// With range 0 to 10, a back of 110 and a knob of 10, the travel is 100: value 3 puts the knob at
// 30, and value 12 is stored as 10 with the knob at 100.
void SliderKnob::showValue(int value)
{
    SliderTrack t = track();
    m_value = t.clampValue(value);
    m_knobOffset = t.knobOffsetForValue(m_value);
}

SliderTrack SliderKnob::track() const
{
    // The knob travels the back's length less its own along the axis.
    int back = along(widthOf(m_back), heightOf(m_back));
    int knob = along(widthOf(m_knob), heightOf(m_knob));
    // The difference is negative when the back is missing or shorter than the knob; SliderTrack
    // then uses a travel of 0.
    return SliderTrack(m_minimum, m_maximum, back - knob);
}

Rect SliderKnob::knobRect(const Rect& widget) const
{
    // The offset lands on one coordinate only: 30 gives x + 30 and y when horizontal, x and y + 30
    // when vertical.
    return { widget.x + along(m_knobOffset, 0), widget.y + along(0, m_knobOffset), widthOf(m_knob), heightOf(m_knob) };
}

void SliderKnob::render(Painter& painter, const Rect& widget) const
{
    if (m_back)
        painter.blit(*m_back, { 0, 0, widget.w, widget.h }, widget.x, widget.y);
    if (m_knob) {
        Rect knob = knobRect(widget);
        painter.blit(*m_knob, { 0, 0, knob.w, knob.h }, knob.x, knob.y);
    }
}

KnobChange SliderKnob::handleEvent(const InputEvent& event, const Rect& widget)
{
    int px = pointerX(event);
    int py = pointerY(event);
    switch (event.kind) {
    case InputPointerDown: {
        Rect knob = knobRect(widget);
        if (event.code != LeftButton || !knob.containsPoint(px, py))
            return KnobChange::None;
        m_dragging = true;
        // Remembered so that the knob does not jump to put its leading edge under the pointer on
        // the first motion.
        m_grabOffset = along(px - knob.x, py - knob.y);
        return KnobChange::Grabbed;
    }
    case InputPointerUp:
        if (event.code != LeftButton || !m_dragging)
            return KnobChange::None;
        m_dragging = false;
        return KnobChange::Released;
    case InputPointerMotion: {
        if (!m_dragging)
            return KnobChange::None;
        SliderTrack t = track();
        // Removes the grab point and the widget's origin from the pointer position, leaving the
        // wanted offset from the track's start.
        m_knobOffset = t.knobOffsetForDrag(along(px, py) - m_grabOffset - along(widget.x, widget.y), m_type);
        m_value = t.valueForKnobOffset(m_knobOffset);
        return KnobChange::Moved;
    }
    default:
        return KnobChange::None;
    }
}

}
