/*
 * Wraps the shared knob logic in a widget: input goes to m_knob, and the KnobChange it returns
 * decides whether to play the grab sound, call onValueChanged() or only repaint. The setters
 * forward to the knob and then invalidate the widget. Setting a texture or range does not
 * reposition the knob, so setValue() has to come after them.
 */
#include "xui/Slider.h"

#include "xui/AttributeContext.h"
#include "xui/Sfx.h"
#include "xui/SoundCue.h"

namespace quillory {

Slider::Slider()
    : Slider(Kind)
{
}

// Lets a derived widget register under its own kind while isKindOf() still accepts Slider::Kind.
Slider::Slider(ElementKind kind)
    : Widget(kind)
{
}

bool Slider::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

// An empty hook for derived widgets. Drag motion reaches it, setValue() does not.
void Slider::onValueChanged()
{
}

void Slider::setRange(int minimum, int maximum)
{
    m_knob.setRange(minimum, maximum);
    invalidateSelf();
}

void Slider::setValue(int value)
{
    m_knob.showValue(value);
    invalidateSelf();
}

void Slider::setBackTexture(Surface* texture)
{
    m_knob.setBackTexture(texture);
    invalidateSelf();
}

void Slider::setKnobTexture(Surface* texture)
{
    m_knob.setKnobTexture(texture);
    invalidateSelf();
}

void Slider::render(Painter& painter)
{
    m_knob.render(painter, rect());
}

bool Slider::handleEvent(const InputEvent& event)
{
    switch (m_knob.handleEvent(event, rect())) {
    case KnobChange::None:
        return false;
    // Nothing changed, so the event is left unhandled and no repaint is requested.
    case KnobChange::Grabbed:
        playSound(m_knobSound);
        break;
    case KnobChange::Moved:
        // The knob already holds the new value here. Each motion during a drag arrives as Moved,
        // even if the value stays the same.
        onValueChanged();
        break;
    case KnobChange::Released:
        break;
    }
    invalidateSelf();
    return true;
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
    // The range must precede the value, which is limited to whatever range is set at that moment.
    slider.setRange(a.integer("min"), a.integer("max"));
    slider.setValue(a.integer("value"));
    applyAutomaticSize(a, slider, { slider.backTexture(), slider.knobTexture() });
}

// Fills the array in drawing order, back then knob; either entry may be null.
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
