#include "xui/Slider.h"

#include "platform/Painter.h"
#include "platform/Sfx.h"
#include "platform/Surface.h"
#include "xui/AttributeContext.h"
#include "xui/PointerPosition.h"
#include "xui/SoundCue.h"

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

Slider::Slider()
    : Slider(Kind)
{
}

Slider::Slider(ElementKind kind)
    : Widget(kind)
{
}

bool Slider::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

void Slider::onValueChanged()
{
}

SliderTrack Slider::track() const
{
    return SliderTrack(m_minimum, m_maximum, widthOf(m_back) - widthOf(m_knob));
}

void Slider::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    invalidateSelf();
}

void Slider::setValue(int value)
{
    SliderTrack t = track();
    m_value = t.clampValue(value);
    m_knobOffset = t.knobOffsetForValue(m_value);
    invalidateSelf();
}

void Slider::setBackTexture(Surface* texture)
{
    m_back = texture;
    invalidateSelf();
}

void Slider::setKnobTexture(Surface* texture)
{
    m_knob = texture;
    invalidateSelf();
}

Rect Slider::knobRect() const
{
    return { x() + m_knobOffset, y(), widthOf(m_knob), heightOf(m_knob) };
}

void Slider::render(Painter& painter)
{
    const Rect& r = rect();
    if (m_back)
        painter.blit(*m_back, { 0, 0, r.w, r.h }, r.x, r.y);
    if (m_knob) {
        Rect knob = knobRect();
        painter.blit(*m_knob, { 0, 0, knob.w, knob.h }, knob.x, knob.y);
    }
}

bool Slider::handleEvent(const InputEvent& event)
{
    int px = pointerX(event);
    switch (event.kind) {
    case InputPointerDown:
        if (event.code != LeftButton || !knobRect().containsPoint(px, pointerY(event)))
            return false;
        m_dragging = true;
        m_grabOffset = px - knobRect().x;
        playSound(m_knobSound);
        invalidateSelf();
        return true;
    case InputPointerUp:
        if (event.code != LeftButton || !m_dragging)
            return false;
        m_dragging = false;
        invalidateSelf();
        return true;
    case InputPointerMotion: {
        if (!m_dragging)
            return false;
        SliderTrack t = track();
        m_knobOffset = t.knobOffsetForDrag(px - m_grabOffset - x(), m_type);
        m_value = t.valueForKnobOffset(m_knobOffset);
        onValueChanged();
        invalidateSelf();
        return true;
    }
    default:
        return false;
    }
}

namespace {

void applySliderAttributes(AttributeContext& a)
{
    auto& slider = static_cast<Slider&>(a.element);
    // The textures come first: the knob's place for the value depends on their widths.
    slider.setBackTexture(a.texture("texback"));
    slider.setKnobTexture(a.texture("texnob"));
    slider.setKnobSound(a.reference<Sfx>("clicknobsfx"));
    slider.setType(static_cast<SliderType>(a.keyword("type", { "smooth", "discrete" })));
    slider.setRange(a.integer("min"), a.integer("max"));
    slider.setValue(a.integer("value"));
    applyAutomaticSize(a, slider, { slider.backTexture(), slider.knobTexture() });
}

int sliderHitTextures(const Widget& widget, const Surface* textures[2])
{
    const auto& slider = static_cast<const Slider&>(widget);
    textures[0] = slider.backTexture();
    textures[1] = slider.knobTexture();
    return 2;
}

}

const ElementClass Slider::elementClass { "", "slider", Slider::Kind, createElement<Slider>, applySliderAttributes, nullptr,
    sliderHitTextures };

}
