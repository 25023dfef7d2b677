#pragma once

#include <limits>

namespace quillory {

// The rounding of sliders and value displays: truncate towards zero, then add 1 when the
// part cut off is at least one half. A negative value therefore rounds towards zero
// (-2.7 gives -2), as the stored volume and knob positions always have. Values beyond the
// int range stop at its ends and NaN gives 0, so no conversion overflows.
inline int roundValue(double value)
{
    constexpr int highest = std::numeric_limits<int>::max();
    constexpr int lowest = std::numeric_limits<int>::min();
    if (value != value)
        return 0;
    if (value >= static_cast<double>(highest))
        return highest;
    if (value <= static_cast<double>(lowest))
        return lowest;
    int whole = static_cast<int>(value);
    if (value - whole >= 0.5)
        whole += 1;
    return whole;
}

}
