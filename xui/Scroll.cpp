/*
 * Draws a knob over its back and turns left-button drags into a value. A press inside the knob
 * records where it was grabbed, each later motion works out the knob offset and then the value
 * through a SliderTrack, and the release ends the drag. Value and offset are separate state:
 * setValue() stores its number without limiting it, and the next drag motion replaces that number.
 */
#include "xui/Scroll.h"

#include "platform/Painter.h"
#include "platform/Surface.h"
#include "xui/AttributeContext.h"
#include "xui/PointerPosition.h"

namespace quillory {

Scroll::Scroll()
    : Widget(Kind)
{
}

bool Scroll::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

SliderTrack Scroll::track() const
{
    // A missing texture counts as height 0, and SliderTrack raises a negative travel to 0, which
    // holds the knob at the top.
    int back = m_back ? m_back->height() : 0;
    int knob = m_knob ? m_knob->height() : 0;
    return SliderTrack(m_minimum, m_maximum, back - knob);
}

void Scroll::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    invalidateSelf();
}

void Scroll::setValue(int value)
{
    m_value = value;
    invalidateSelf();
}

void Scroll::setBackTexture(Surface* texture)
{
    m_back = texture;
    invalidateSelf();
}

void Scroll::setKnobTexture(Surface* texture)
{
    m_knob = texture;
    invalidateSelf();
}

Rect Scroll::knobRect() const
{
    return { x(), y() + m_knobOffset, m_knob ? m_knob->width() : 0, m_knob ? m_knob->height() : 0 };
}

void Scroll::render(Painter& painter)
{
    const Rect& r = rect();
    if (m_back)
        painter.blit(*m_back, { 0, 0, r.w, r.h }, r.x, r.y);
    if (m_knob) {
        Rect knob = knobRect();
        painter.blit(*m_knob, { 0, 0, knob.w, knob.h }, knob.x, knob.y);
    }
}

bool Scroll::handleEvent(const InputEvent& event)
{
    int py = pointerY(event);
    switch (event.kind) {
    case InputPointerDown:
        if (event.code != LeftButton || !knobRect().containsPoint(pointerX(event), py))
            return false;
        m_dragging = true;
        // Keeps the grabbed point under the pointer: with y() 100 and offset 30, a press at 137
        // stores 7, and a smooth drag to 157 then asks for offset 157 - 7 - 100 = 50.
        m_grabOffset = py - knobRect().y;
        invalidateSelf();
        return true;
    case InputPointerUp:
        // Only the drag state counts here, so a release outside the knob still ends the drag.
        if (event.code != LeftButton || !m_dragging)
            return false;
        m_dragging = false;
        invalidateSelf();
        return true;
    case InputPointerMotion: {
        if (!m_dragging)
            return false;
        SliderTrack t = track();
        m_knobOffset = t.knobOffsetForDrag(py - m_grabOffset - y(), m_type);
        // Taken from the limited and snapped offset, not from the pointer, so the value agrees
        // with the knob.
        m_value = t.valueForKnobOffset(m_knobOffset);
        invalidateSelf();
        return true;
    }
    default:
        return false;
    }
}

namespace {

// The scroll reads the slider's attributes (it is not a slider, so the core set skips it)
// and, like the slider, sizes itself from its textures when "w" or "h" is missing.
void applyScrollAttributes(AttributeContext& a)
{
    auto& scroll = static_cast<Scroll&>(a.element);
    scroll.setBackTexture(a.texture("texback"));
    scroll.setKnobTexture(a.texture("texnob"));
    scroll.setType(static_cast<SliderType>(a.keyword("type", { "smooth", "discrete" })));
    scroll.setRange(a.integer("min"), a.integer("max"));
    scroll.setValue(a.integer("value"));
    // Reads both textures back from the scroll, so they must be set before this call.
    applyAutomaticSize(a, scroll, { scroll.backTexture(), scroll.knobTexture() });
}

}

const ElementClass Scroll::elementClass { "kx", "scroll", Scroll::Kind, createElement<Scroll>, applyScrollAttributes };

}
