#include "app/DarkeningKeeper.h"

#include "platform/Painter.h"

namespace quillory {

void DarkeningKeeper::fadeFrameDrawn(const Transition& transition)
{
    m_left = transition.running() ? LeftDarkening {} : transition.leftDarkening();
    m_redrawnSince = {};
}

void DarkeningKeeper::keepNextRedraw(const Rect& area)
{
    m_kept = area;
}

bool DarkeningKeeper::stillDarkened(const Rect& area) const
{
    return m_left.darkens() && !area.intersects(m_left.spared) && !area.intersects(m_redrawnSince);
}

RectList DarkeningKeeper::takeAreasToKeep(const RectList& invalid)
{
    bool touched = false;
    // Only a redraw of the kept area alone keeps the darkening: a larger one around it
    // shows the scene as it is there, and a dark square would stand out in it.
    bool alone = true;
    for (const Rect& area : invalid) {
        if (m_kept && area.intersects(*m_kept)) {
            touched = true;
            alone = alone && m_kept->contains(area);
        }
    }
    RectList kept;
    const bool keeping = touched && alone && stillDarkened(*m_kept);
    for (const Rect& area : invalid) {
        if (keeping && area.intersects(*m_kept))
            kept.add(area);
        else if (m_left.darkens())
            m_redrawnSince = m_redrawnSince.isEmpty() ? area : m_redrawnSince.united(area);
    }
    if (touched)
        m_kept.reset();
    return kept;
}

void DarkeningKeeper::darken(Surface& screen, const RectList& areas) const
{
    if (areas.isEmpty())
        return;
    Painter painter(screen);
    painter.setColour(0, 0, 0);
    // In the fade's own order: the captured scene's darkening first, then the frame's.
    for (const Rect& area : areas) {
        painter.setClip(area);
        for (int32_t alpha : { m_left.sceneAlpha, m_left.frameAlpha }) {
            if (alpha <= 0)
                continue;
            painter.setAlpha(alpha);
            painter.fillRect(area);
        }
    }
}

}
