/*
 * A zero duration marks the timer as idle, so advance leaves it alone and done answers true at
 * once.
 */
#include "adventure/SequenceTimer.h"

namespace quillory {

void SequenceTimer::start(float seconds)
{
    m_duration = seconds;
    m_elapsed = 0.0f;
}

void SequenceTimer::advance(float dt)
{
    if (m_duration > 0.0f)
        m_elapsed += dt;
}

bool SequenceTimer::done()
{
    if (m_elapsed < m_duration)
        return false;
    m_duration = 0.0f;
    m_elapsed = 0.0f;
    return true;
}

}
