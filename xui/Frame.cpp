/*
 * Paints a widget's rectangle in a single colour with an alpha, and reads both from the "color"
 * attribute. The setters only store values and invalidate; the painter sees them at the next
 * render.
 */
#include "xui/Frame.h"

#include "platform/Painter.h"
#include "xui/AttributeContext.h"

namespace quillory {

Frame::Frame()
    : Frame(Kind)
{
}

Frame::Frame(ElementKind kind)
    : Widget(kind)
{
}

bool Frame::isKindOf(ElementKind kind) const
{
    // Answers for its own kind and passes others up, so a frame also matches the kinds of its
    // bases.
    return kind == Kind || Widget::isKindOf(kind);
}

void Frame::setColour(int red, int green, int blue)
{
    m_red = red;
    m_green = green;
    m_blue = blue;
    invalidateSelf();
}

void Frame::setAlpha(int alpha)
{
    m_alpha = alpha;
    invalidateSelf();
}

void Frame::render(Painter& painter)
{
    painter.setColour(m_red, m_green, m_blue);
    painter.setAlpha(m_alpha);
    painter.fillRect(rect());
}

namespace {

void applyFrameAttributes(AttributeContext& a)
{
    // The frame stays opaque black until a colour is given.
    if (!a.has("color"))
        return;
    auto& frame = static_cast<Frame&>(a.element);
    Rgba colour = a.colour("color");
    frame.setColour(colour.red, colour.green, colour.blue);
    // The colour's fourth part goes through its own setter, since setColour leaves the alpha
    // alone.
    frame.setAlpha(colour.alpha);
}

}

const ElementClass Frame::elementClass { "", "frame", Frame::Kind, createElement<Frame>, applyFrameAttributes };

}
