#pragma once

namespace quillory {

// The rounding of sliders and value displays: truncate towards zero, then add 1 when the
// part cut off is at least one half. A negative value therefore rounds towards zero
// (-2.7 gives -2), as the stored volume and knob positions always have.
inline int roundValue(double value)
{
    int whole = static_cast<int>(value);
    if (value - whole >= 0.5)
        whole += 1;
    return whole;
}

}
