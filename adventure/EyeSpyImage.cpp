/*
 * Moves a found object through a wait, a flight and a hidden rest, driven by update once markFound
 * has set the state. markFound records the container, index and height that flyOff and restore
 * later rely on, because the object hangs in the area while it flies. The owning set hears about
 * it only when the flight ends.
 */
#include "adventure/EyeSpyImage.h"

#include "adventure/EyeSpySet.h"
#include "xui/Container.h"

#include <algorithm>

namespace quillory {

namespace {
    constexpr ElementKind EyeSpyAreaKind = 116;
}

EyeSpyImage::EyeSpyImage()
    : Image(Kind)
{
}

bool EyeSpyImage::isKindOf(ElementKind kind) const
{
    return kind == Kind || Image::isKindOf(kind);
}

Container* EyeSpyImage::enclosingArea() const
{
    for (Element* up = parent(); up; up = up->parent()) {
        if (up->isKindOf(EyeSpyAreaKind))
            return static_cast<Container*>(up);
    }
    return nullptr;
}

void EyeSpyImage::markFound()
{
    Element* up = parent();
    if (auto* container = kindCast<Container>(up)) {
        Container* area = enclosingArea();
        m_homeContainer = container;
        // The index has to be read before the object is removed, as the container no longer holds
        // it afterwards.
        m_homeIndex = container->indexOf(this);
        if (area && area != container) {
            invalidateSelf();
            container->remove(this);
            area->add(this);
        }
    }
    m_found = true;
    m_homeY = y();
    m_alphaWhenFound = alpha();
    invalidateSelf();
}

void EyeSpyImage::update(float dt)
{
    Image::update(dt);
    if (!m_found || m_gone)
        return;
    m_waitBeforeFlying -= dt;
    if (m_waitBeforeFlying > 0.0f)
        return;
    // Upward speed is negative, so max acts as the limit: -0.5, -1.0, -1.5 and so on, reaching -10
    // on the twentieth flying frame. The cast below drops the fraction, so the first of these
    // frames moves nothing and the third moves one pixel.
    m_speed = std::max(FastestSpeed, m_speed - Acceleration);
    setPosition(x(), y() + static_cast<int32_t>(m_speed));
    if (y() < -height())
        flyOff();
}

float EyeSpyImage::stillFor() const
{
    const float still = Image::stillFor();
    if (!m_found || m_gone)
        return still;
    // Found, it waits where it was and then flies a step every frame.
    if (m_waitBeforeFlying > 0.0f)
        return std::min(still, m_waitBeforeFlying);
    return 0.0f;
}

void EyeSpyImage::flyOff()
{
    clearFlags(FlagsVisible);
    Element* up = parent();
    if (m_homeContainer && up != m_homeContainer) {
        if (auto* holder = kindCast<Container>(up))
            holder->remove(this);
        m_homeContainer->add(this);
    }
    // Set before the set is told, so that it already finds this object gone.
    m_gone = true;
    if (m_ownerSet)
        m_ownerSet->objectGone();
}

void EyeSpyImage::restore()
{
    // An object that was never found has a home height of 0 and would be moved there.
    if (!m_found)
        return;
    m_waitBeforeFlying = WaitBeforeFlying;
    m_speed = 0.0f;
    setPosition(x(), m_homeY);
    m_homeY = 0;
    m_found = false;
    m_gone = false;
    // An object still on its flight hangs in the area: it goes back to its own container.
    Element* up = parent();
    auto* holder = kindCast<Container>(up);
    Container* home = m_homeContainer ? m_homeContainer : holder;
    if (home) {
        if (holder)
            holder->remove(this);
        // Removal comes first, so the count excludes this object. The clamp keeps the index valid
        // if the container has shrunk: index 5 with three children left becomes 3, the end.
        home->insertAt(this, std::clamp(m_homeIndex, 0, home->count()));
    }
    setFlags(FlagUpdate | FlagRender, true);
}

const ElementClass EyeSpyImage::elementClass { "kx", "eyespyimage", EyeSpyImage::Kind,
    createElement<EyeSpyImage> };

}
