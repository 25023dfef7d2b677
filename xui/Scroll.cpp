#include "xui/Scroll.h"

#include "xui/AttributeContext.h"

namespace quillory {

Scroll::Scroll()
    : Widget(Kind)
{
}

bool Scroll::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

void Scroll::setRange(int minimum, int maximum)
{
    m_knob.setRange(minimum, maximum);
    invalidateSelf();
}

void Scroll::setValue(int value)
{
    m_knob.setValue(value);
    invalidateSelf();
}

void Scroll::setBackTexture(Surface* texture)
{
    m_knob.setBackTexture(texture);
    invalidateSelf();
}

void Scroll::setKnobTexture(Surface* texture)
{
    m_knob.setKnobTexture(texture);
    invalidateSelf();
}

void Scroll::render(Painter& painter)
{
    m_knob.render(painter, rect());
}

bool Scroll::handleEvent(const InputEvent& event)
{
    // Dragging the scroll is silent and announces nothing.
    if (m_knob.handleEvent(event, rect()) == KnobChange::None)
        return false;
    invalidateSelf();
    return true;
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
    applyAutomaticSize(a, scroll, { scroll.backTexture(), scroll.knobTexture() });
}

}

const ElementClass Scroll::elementClass { "kx", "scroll", Scroll::Kind, createElement<Scroll>, applyScrollAttributes };

}
