/*
 * Spends frame time towards the next hint; while a condition fails, the remaining time is frozen,
 * not reset.
 */
#include "app/AutoHintCountdown.h"

namespace quillory {

void AutoHintCountdown::arm()
{
    m_armed = true;
    m_remaining = Period;
}

bool AutoHintCountdown::advance(float seconds, AutoHints hints, AppMode mode)
{
    if (hints != AutoHints::On || mode != CardGame || !m_armed)
        return false;
    // The frame that crosses zero still returns false; the next one reports the hint.
    if (m_remaining > 0.0f) {
        m_remaining -= seconds;
        return false;
    }
    m_remaining = Period;
    return true;
}

}
