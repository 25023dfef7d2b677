/*
 * Hands a whole-screen fade to the host and waits for its callback: start() marks the fader active
 * and passes fadeFinished with this as its argument, which leads back to onFadeFinished(). Without
 * a host, or with a direction other than 0 or 1, start() leaves the fader active and requests
 * nothing.
 */
#include "xui/ScreenFader.h"

#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    void applyScreenFaderAttributes(AttributeContext& a)
    {
        auto& fader = static_cast<ScreenFader&>(a.element);
        if (a.has("speed"))
            fader.setSpeed(a.integer("speed"));
    }

}

const ElementClass ScreenFader::elementClass { "kx", "screenfader", ScreenFader::Kind,
    createElement<ScreenFader>, applyScreenFaderAttributes };

ScreenFader::ScreenFader()
    : Frame(Kind)
{
}

bool ScreenFader::isKindOf(ElementKind kind) const
{
    return kind == Kind || Frame::isKindOf(kind);
}

void ScreenFader::start(bool on)
{
    m_active = on;
    if (!on || !m_application)
        return;
    if (m_direction == static_cast<int>(ScreenFadeDirection::FromBlack))
        m_application->fadeScreenIn(&ScreenFader::fadeFinished, this);
    else if (m_direction == static_cast<int>(ScreenFadeDirection::ToBlack))
        m_application->fadeScreenOut(&ScreenFader::fadeFinished, this);
}

void ScreenFader::fadeFinished(void* fader)
{
    static_cast<ScreenFader*>(fader)->onFadeFinished();
}

void ScreenFader::onFadeFinished()
{
    if (!m_active || (m_direction != 0 && m_direction != 1))
        return;
    // The state is settled before the command goes out, so a repeated callback is ignored and a
    // command that restarts the fader is not undone here.
    m_active = false;
    clearFlags(FlagsVisible);
    if (m_application && m_command != 0)
        m_application->executeFaderCommand(m_command);
}

}
