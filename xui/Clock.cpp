/*
 * Accumulates running time as a float count of seconds and turns it into text on request; update
 * asks for a redraw only when the truncated second differs, so frames within one second cost no
 * drawing.
 */
#include "xui/Clock.h"

#include <cmath>
#include <cstdio>
#include "platform/Font.h"
#include "xui/AttributeContext.h"

namespace quillory {

Clock::Clock()
    : ValueDisplay(Kind)
{
}

bool Clock::isKindOf(ElementKind kind) const
{
    return kind == Kind || ValueDisplay::isKindOf(kind);
}

std::string Clock::format(float seconds)
{
    // The fraction is cut off, not rounded: 3725.9 becomes 3725, which gives 1 hour, 62 % 60 = 2
    // minutes and 5 seconds, "01:02:05". Hours never wrap.
    int whole = static_cast<int>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%.02d:%.02d:%.02d", whole / 3600, (whole / 60) % 60, whole % 60);
    return text;
}

std::string Clock::text() const
{
    return format(m_seconds);
}

void Clock::setSeconds(float seconds)
{
    m_seconds = seconds;
    invalidateSelf();
}

void Clock::update(float dt)
{
    int before = static_cast<int>(m_seconds) % 60;
    m_seconds += dt;
    if (static_cast<int>(m_seconds) % 60 != before)
        invalidateSelf();
}

float Clock::stillFor() const
{
    // The shown time changes when the whole second does.
    const float intoSecond = m_seconds - std::floor(m_seconds);
    // At 61.25 this gives 0.75; exactly on a second it gives 1, not 0.
    return 1.0f - intoSecond;
}

namespace {

void applyClockAttributes(AttributeContext& a)
{
    static_cast<Clock&>(a.element).setFont(a.reference<Font>("font"));
}

}

const ElementClass Clock::elementClass { "kx", "clock", Clock::Kind, createElement<Clock>, applyClockAttributes };

}
