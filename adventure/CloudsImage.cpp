#include "adventure/CloudsImage.h"

#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    void applyCloudsImageAttributes(AttributeContext& a)
    {
        static_cast<CloudsImage&>(a.element).setDrift(a.number("x"), a.number("speed"), a.integer("minx"),
            a.integer("maxx"));
    }

}

const ElementClass CloudsImage::elementClass { "kx", "cloudsimage", CloudsImage::Kind, createElement<CloudsImage>,
    applyCloudsImageAttributes };

CloudsImage::CloudsImage()
    : Image(Kind)
{
}

bool CloudsImage::isKindOf(ElementKind kind) const
{
    return kind == Kind || Image::isKindOf(kind);
}

void CloudsImage::setDrift(float x, float speed, int32_t minX, int32_t maxX)
{
    m_x = x;
    m_speed = speed;
    m_minX = minX;
    m_maxX = maxX;
}

void CloudsImage::update(float dt)
{
    Image::update(dt);
    m_x += m_speed;
    if (m_x > static_cast<float>(m_maxX))
        m_x = static_cast<float>(m_minX);
    else if (m_x < static_cast<float>(m_minX))
        m_x = static_cast<float>(m_maxX);
    // The fraction lives on in m_x, since the rect holds whole pixels. At speed 0.25 from 10.0,
    // the widget stays at 10 for three frames and moves to 11 on the fourth.
    const int32_t x = static_cast<int32_t>(m_x);
    if (x != rect().x)
        setPosition(x, rect().y);
}

float CloudsImage::stillFor() const
{
    // It drifts a little every frame, counted in frames; at rest it only comes back inside
    // its run and to its place on the next frame, if it stands outside them.
    if (m_speed != 0.0f)
        return 0.0f;
    const bool inRun = m_x >= static_cast<float>(m_minX) && m_x <= static_cast<float>(m_maxX);
    if (!inRun || static_cast<int32_t>(m_x) != rect().x)
        return 0.0f;
    return Image::stillFor();
}

}
