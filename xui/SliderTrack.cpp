#include "xui/SliderTrack.h"

#include "xui/Rounding.h"

#include <algorithm>
#include <cmath>

namespace quillory {

SliderTrack::SliderTrack(int minimum, int maximum, int travel)
    : m_minimum(minimum)
    , m_maximum(maximum)
    , m_travel(std::max(0, travel))
{
}

double SliderTrack::step() const
{
    return static_cast<double>(m_travel) / (static_cast<double>(m_maximum) - m_minimum);
}

int SliderTrack::clampValue(int value) const
{
    int low = std::min(m_minimum, m_maximum);
    int high = std::max(m_minimum, m_maximum);
    return std::clamp(value, low, high);
}

int SliderTrack::knobOffsetForValue(int value) const
{
    if (!hasSteps())
        return 0;
    double offset = step() * (static_cast<double>(clampValue(value)) - m_minimum);
    return std::clamp(roundValue(offset), 0, m_travel);
}

int SliderTrack::knobOffsetForDrag(int wanted, SliderType type) const
{
    // Without a range the knob has nowhere to go.
    if (!hasSteps())
        return 0;
    if (type == SliderType::Smooth)
        return std::clamp(wanted, 0, m_travel);
    double s = step();
    // Steps are counted wide: a slider from the lowest to the highest int spans more of
    // them than an int holds. Rounded as roundValue rounds a value that is not negative.
    const double range = static_cast<double>(m_maximum) - m_minimum;
    const double steps = std::min(std::floor(std::clamp(wanted / s, 0.0, range) + 0.5), range);
    return std::clamp(roundValue(s * steps), 0, m_travel);
}

int SliderTrack::valueForKnobOffset(int knobOffset) const
{
    if (!hasSteps())
        return clampValue(m_minimum);
    double fraction = static_cast<double>(knobOffset) / m_travel;
    return clampValue(roundValue(fraction * (static_cast<double>(m_maximum) - m_minimum) + m_minimum));
}

}
