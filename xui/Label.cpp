/*
 * Draws one line of text at a point derived from its rectangle and alignment, with an opacity that
 * can change over time. The setters store a value and invalidate the label so that it is redrawn.
 * fadeTo() only arms the fade; update() then feeds each step through setAlpha(), and render()
 * reads the result.
 */
#include "xui/Label.h"

#include "platform/Painter.h"

#include <algorithm>
#include "platform/Font.h"
#include "xui/AttributeContext.h"

namespace quillory {

Label::Label()
    : Label(Kind)
{
}

// Lets a derived class pass its own kind, while isKindOf() still accepts Label's.
Label::Label(ElementKind kind)
    : Widget(kind)
{
}

bool Label::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

void Label::setCaption(const std::string& caption)
{
    m_caption = caption;
    invalidateSelf();
}

void Label::setFont(Font* font)
{
    m_font = font;
    invalidateSelf();
}

void Label::setHorizontalAlignment(int alignment)
{
    m_horizontalAlignment = alignment;
    invalidateSelf();
}

void Label::setVerticalAlignment(int alignment)
{
    m_verticalAlignment = alignment;
    invalidateSelf();
}

void Label::setAlpha(float alpha)
{
    // An unchanged alpha costs no redraw.
    if (alpha == m_fade.value())
        return;
    m_fade.setValue(std::clamp(alpha, 0.0f, 1.0f));
    invalidateSelf();
}

void Label::fadeTo(float target, float seconds)
{
    // A target equal to the current alpha starts nothing and leaves m_fadeFinished as it was.
    if (target == m_fade.value())
        return;
    m_fade.start(target, seconds);
    m_fadeFinished = false;
    invalidateSelf();
}

void Label::update(float dt)
{
    // Each step covers this frame's share of the distance still to go, so the alpha moves
    // linearly and arrives one frame before the time is up.
    std::optional<float> alpha = m_fade.step(dt);
    if (!alpha)
        return;
    setAlpha(*alpha);
    // Tested after the step, so the flag is set in the same update that ends the fade.
    if (!m_fade.isRunning())
        m_fadeFinished = true;
}

float Label::stillFor() const
{
    return m_fade.isRunning() ? 0.0f : StillForever;
}

Label::Anchor Label::anchor() const
{
    const Rect& r = rect();
    // Left and top are the defaults, also for unknown alignment values. With x 10 and width 100,
    // centre gives 59 and right gives 109, the last column inside. The painter numbers vertical
    // alignment differently: 3, 2 and 0 for top, middle and bottom.
    Anchor a { r.x, r.y, 3 };
    if (m_horizontalAlignment == 1)
        a.x = r.x + r.w / 2 - 1;
    else if (m_horizontalAlignment == 2)
        a.x = r.x + r.w - 1;
    if (m_verticalAlignment == 1) {
        a.y = r.y + r.h / 2 - 1;
        a.painterVerticalAlignment = 2;
    } else if (m_verticalAlignment == 2) {
        a.y = r.y + r.h - 1;
        a.painterVerticalAlignment = 0;
    }
    return a;
}

void Label::render(Painter& painter)
{
    Anchor a = anchor();
    painter.setFont(m_font);
    painter.setTextAlignment(m_horizontalAlignment);
    painter.setTextVerticalAlignment(a.painterVerticalAlignment);
    // The cast drops the fraction, so alpha 0.5 becomes 127.
    painter.setTextAlpha(static_cast<int>(m_fade.value() * 255.0f));
    painter.drawText(m_caption, a.x, a.y);
}

namespace {

void applyLabelAttributes(AttributeContext& a)
{
    auto& label = static_cast<Label&>(a.element);
    label.setCaption(a.text("caption"));
    label.setFont(a.reference<Font>("font"));
    label.setHorizontalAlignment(parseHorizontalAlignment(a.value("halign")));
    label.setVerticalAlignment(parseVerticalAlignment(a.value("valign")));
}

}

const ElementClass Label::elementClass { "", "label", Label::Kind, createElement<Label>, applyLabelAttributes };

}
