/*
 * Draws a fixed line of text that changes font under the pointer. The attribute reader supplies
 * both fonts, and each pointer motion then recomputes the hover flag, which alone decides the font
 * in use.
 */
#include "adventure/LabelRollover.h"

#include "platform/Font.h"
#include "xui/AttributeContext.h"
#include "xui/PointerPosition.h"

namespace quillory {

namespace {

    constexpr int Centre = 1;
    constexpr int Middle = 1;

    void applyLabelRolloverAttributes(AttributeContext& a)
    {
        static_cast<LabelRollover&>(a.element).setFonts(a.reference<Font>("font1"), a.reference<Font>("font2"));
    }

}

const ElementClass LabelRollover::elementClass { "kx", "labelrollover", LabelRollover::Kind,
    createElement<LabelRollover>, applyLabelRolloverAttributes };

LabelRollover::LabelRollover()
    : ValueDisplay(Kind)
{
    label().setHorizontalAlignment(Centre);
    label().setVerticalAlignment(Middle);
}

bool LabelRollover::isKindOf(ElementKind kind) const
{
    return kind == Kind || ValueDisplay::isKindOf(kind);
}

std::string LabelRollover::text() const
{
    return Text;
}

void LabelRollover::setFonts(Font* normal, Font* hover)
{
    m_normalFont = normal;
    m_hoverFont = hover;
    // The fonts may be replaced while the pointer rests on the label, so the current hover flag
    // picks the font rather than assuming the normal one.
    setFont(m_hovered ? m_hoverFont : m_normalFont);
    invalidateSelf();
}

bool LabelRollover::handleEvent(const InputEvent& event)
{
    if (event.kind == InputPointerMotion) {
        // The flag changes only on motion, so a label that appears under a resting pointer stays
        // in the normal font until the pointer moves.
        m_hovered = rect().containsPoint(pointerX(event), pointerY(event));
        setFont(m_hovered ? m_hoverFont : m_normalFont);
        invalidateSelf();
    }
    return false;
}

}
