/*
 * Turns tick counts into frame deadlines and seconds, using unsigned subtraction so that a wrapped
 * counter still gives the right difference.
 */
#include "app/FrameClock.h"

namespace quillory {

uint32_t FrameClock::nextDeadline(uint32_t deadline, uint32_t now)
{
    uint32_t next = deadline + FramePeriodMs;
    if (isDue(next, now)) {
        // Deadline 100 run at 200: next is 133, missed is 67 / 33 + 1 = 3, and next becomes 232.
        uint32_t missed = (now - next) / FramePeriodMs + 1;
        next += missed * FramePeriodMs;
    }
    return next;
}

float FrameClock::advance(uint32_t nowMs, float longest)
{
    uint32_t elapsedMs = 0;
    if (m_firstFrame)
        m_firstFrame = false;
    else if (m_step == FrameStep::Fixed)
        elapsedMs = FramePeriodMs;
    else
        elapsedMs = nowMs - m_lastMs;
    m_lastMs = nowMs;

    float seconds = static_cast<float>(elapsedMs) * 0.001f;
    return seconds > longest ? longest : seconds;
}

}
