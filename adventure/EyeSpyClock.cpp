/*
 * Keeps the remaining time as a float that each update lowers, and builds the text from it only on
 * request. Whole seconds decide when to redraw: update compares them before and after the step,
 * and stillFor reports how long the shown text will hold. setSeconds redraws unconditionally.
 */
#include "adventure/EyeSpyClock.h"

#include "platform/Font.h"
#include "xui/AttributeContext.h"

#include <cmath>
#include <cstdio>

namespace quillory {

EyeSpyClock::EyeSpyClock()
    : ValueDisplay(Kind)
{
    label().setHorizontalAlignment(static_cast<int>(TextAlign::Centre));
    label().setVerticalAlignment(static_cast<int>(TextVAlign::Top));
}

bool EyeSpyClock::isKindOf(ElementKind kind) const
{
    return kind == Kind || ValueDisplay::isKindOf(kind);
}

int EyeSpyClock::wholeSeconds(float seconds)
{
    const int whole = static_cast<int>(seconds);
    return whole < 0 ? 0 : whole;
}

std::string EyeSpyClock::format(float seconds)
{
    const int whole = wholeSeconds(seconds);
    char text[32];
    // Minutes wrap after an hour: 75.9 seconds give "Time:01:15", while 3600 give "Time:00:00".
    std::snprintf(text, sizeof text, "Time:%.02d:%.02d", (whole / 60) % 60, whole % 60);
    return text;
}

std::string EyeSpyClock::text() const
{
    return format(m_seconds);
}

void EyeSpyClock::setSeconds(float seconds)
{
    m_seconds = seconds;
    invalidateSelf();
}

void EyeSpyClock::update(float dt)
{
    // Taken before the subtraction: stepping from 30.0 to 29.98 changes 30 to 29 and redraws at
    // once.
    const int before = wholeSeconds(m_seconds) % 60;
    m_seconds -= dt;
    if (wholeSeconds(m_seconds) % 60 != before)
        invalidateSelf();
}

float EyeSpyClock::stillFor() const
{
    // The shown time changes once the countdown passes below its whole second; from 00:00
    // on it never changes again. On a whole second the next frame already changes it.
    if (m_seconds < 1.0f)
        return StillForever;
    // At 12.25 the text stays at 12 for another 0.25 seconds.
    return m_seconds - std::floor(m_seconds);
}

namespace {

void applyEyeSpyClockAttributes(AttributeContext& a)
{
    static_cast<EyeSpyClock&>(a.element).setFont(a.reference<Font>("font"));
}

}

const ElementClass EyeSpyClock::elementClass { "kx", "eyespyclock", EyeSpyClock::Kind, createElement<EyeSpyClock>,
    applyEyeSpyClockAttributes };

}
