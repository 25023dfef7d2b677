/*
 * Counts a fade's elapsed time and computes each step's alpha from the current value, which the
 * owner must store back between steps.
 */
#include "platform/AlphaFade.h"

namespace quillory {

void AlphaFade::start(float target, float seconds)
{
    m_target = target;
    m_duration = seconds;
    m_elapsed = 0.0f;
}

void AlphaFade::stop()
{
    m_duration = 0.0f;
    m_elapsed = 0.0f;
}

std::optional<float> AlphaFade::step(float seconds)
{
    if (!isRunning())
        return std::nullopt;
    m_elapsed += seconds;
    if (m_elapsed >= m_duration) {
        stop();
        return m_target;
    }
    // Four steps of 0.25 over one second take 1/3, 1/2 and then all of the remaining distance.
    if (m_pace == Pace::Linear)
        return m_value + seconds / (m_duration - m_elapsed) * (m_target - m_value);
    return m_value + (m_target - m_value) * m_elapsed / m_duration;
}

}
