/*
 * Turns pointer motion into a target alpha and walks the image's alpha towards it, one step per
 * update. testPoint() only chooses the target and starts the caption's fade; update() is what
 * writes to the image. The caption runs its own timed fade in the label's update, independent of
 * the image's speed.
 */
#include "xui/ImageFader.h"

#include "xui/AttributeContext.h"
#include "xui/Image.h"
#include "xui/Label.h"
#include "xui/PointerPosition.h"

#include <algorithm>

namespace quillory {

namespace {

    // How long the caption takes to fade in or out.
    constexpr float LabelFadeSeconds = 0.4f;

    // The three alpha attributes are read as integers, so documents give 0 or 1.
    void applyImageFaderAttributes(AttributeContext& a)
    {
        auto& fader = static_cast<ImageFader&>(a.element);
        fader.setImage(a.reference<Image>("image"));
        // The keyword's place in the list becomes the enum value, so the list keeps the order of
        // HotSpotShape.
        fader.setHotSpotShape(static_cast<HotSpotShape>(a.keyword("hotspot", { "radial", "rect" })));
        fader.setHotRect(a.coordinate("hotspotx"), a.coordinate("hotspoty"), a.coordinate("hotspotw"),
            a.coordinate("hotspoth"));
        fader.setRadius(static_cast<float>(a.coordinate("radius")));
        fader.setOuterAlpha(static_cast<float>(a.integer("outeralpha")));
        fader.setHotAlpha(static_cast<float>(a.integer("hotspotalpha")));
        fader.setSpeed(a.number("speed"));
        // The caption is used as a label, so only a label is taken.
        fader.setLabel(a.reference<Label>("label"));
    }

}

const ElementClass ImageFader::elementClass { "kx", "imagefader", ImageFader::Kind,
    createElement<ImageFader>, applyImageFaderAttributes };

ImageFader::ImageFader()
    : Widget(Kind)
{
}

bool ImageFader::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

bool ImageFader::handleEvent(const InputEvent& event)
{
    if (event.kind == InputPointerMotion)
        testPoint(pointerX(event), pointerY(event));
    return false;
}

// Needs m_image to be set; testPoint() checks that first.
bool ImageFader::isOnHotSpot(int32_t px, int32_t py) const
{
    const Rect place = m_image->rect();
    if (m_shape == HotSpotShape::Rect) {
        // The sums are 64-bit so that large coordinates cannot overflow. The right and bottom
        // edges are outside: image x 100, hot x 20 and width 50 cover 120 to 169.
        const int64_t left = int64_t(place.x) + m_hot.x;
        const int64_t top = int64_t(place.y) + m_hot.y;
        return left <= px && px < left + m_hot.w && top <= py && py < top + m_hot.h;
    }
    const double dx = double(px) - (double(place.x) + m_hot.x);
    const double dy = double(py) - (double(place.y) + m_hot.y);
    // Comparing squares avoids a root. A point exactly on the radius is outside, so radius 0 is
    // never hit.
    return dx * dx + dy * dy < double(m_radius) * double(m_radius);
}

void ImageFader::testPoint(int32_t x, int32_t y)
{
    if (!m_image)
        return;
    if (isOnHotSpot(x, y)) {
        m_targetAlpha = m_hotAlpha;
        // Only entering the spot starts the fade; further motion inside it does not restart it.
        if (!m_labelShown && m_label) {
            m_labelShown = true;
            m_label->setFlags(FlagUpdate | FlagRender, true);
            // Starting from 0 matters: fadeTo() does nothing when the label already has the target
            // alpha.
            m_label->setAlpha(0.0f);
            m_label->fadeTo(1.0f, LabelFadeSeconds);
        }
    } else {
        m_targetAlpha = m_outerAlpha;
        if (m_labelShown && m_label) {
            // The fade out starts from fully shown even when the fade in had not finished.
            m_labelShown = false;
            m_label->setAlpha(1.0f);
            m_label->fadeTo(0.0f, LabelFadeSeconds);
        }
    }
}

void ImageFader::reset()
{
    m_currentAlpha = 0.0f;
    m_targetAlpha = 0.0f;
    if (m_image)
        m_image->setAlpha(0.0f);
}

void ImageFader::update(float)
{
    if (!m_image)
        return;
    // The clamp to the target prevents overshooting: 0.9 with speed 0.25 and target 1 gives 1. A
    // speed of 0 or less jumps straight there.
    if (m_speed > 0.0f) {
        if (m_currentAlpha < m_targetAlpha)
            m_currentAlpha = std::min(m_currentAlpha + m_speed, m_targetAlpha);
        else if (m_currentAlpha > m_targetAlpha)
            m_currentAlpha = std::max(m_currentAlpha - m_speed, m_targetAlpha);
    } else {
        m_currentAlpha = m_targetAlpha;
    }
    m_image->setAlpha(m_currentAlpha);
}

float ImageFader::stillFor() const
{
    // Exact comparison works because update() lands on the target itself. Without an image the
    // alpha never moves, so no updates are requested.
    return m_image && m_currentAlpha != m_targetAlpha ? 0.0f : StillForever;
}

}
