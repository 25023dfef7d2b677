/*
 * Steps a card's offset out and back on a timer, returning moves for the caller to carry out.
 */
#include "cards/ShakeSwing.h"

namespace quillory {

void ShakeSwing::start(bool finite, int repeats, float interval)
{
    m_interval = interval;
    m_finite = finite;
    m_repeats = repeats;
    m_offset = 0;
    m_elapsed = 0.0f;
    m_outward = true;
}

ShakeSwing::Step ShakeSwing::advance(float dt)
{
    // The check precedes the addition, so a step comes one call after the time is full, and
    // surplus time is dropped.
    if (m_elapsed >= m_interval) {
        m_elapsed = 0.0f;
        return swing();
    }
    m_elapsed += dt;
    return {};
}

void ShakeSwing::stopAtRest()
{
    m_finite = true;
    m_repeats = 0;
    m_outward = false;
}

ShakeSwing::Step ShakeSwing::swing()
{
    if (m_outward) {
        if (m_offset > 3) {
            m_outward = false;
            return {};
        }
        m_offset += 2;
        return { 2, -2, false };
    }
    if (m_offset < 1) {
        m_outward = true;
        if (m_finite) {
            // With 2 repeats the first two returns count down to 0 and the third finishes.
            if (m_repeats < 1)
                return { 0, 0, true };
            --m_repeats;
        }
        return {};
    }
    m_offset -= 2;
    return { -2, 2, false };
}

}
