#pragma once

namespace quillory {

// How a slider's knob moves: freely or snapped to the whole values of its range.
enum class SliderType : int {
    Smooth = 0,
    Discrete = 1,
};

// The arithmetic between a slider's value and its knob position along the track, shared by
// the horizontal slider and the vertical scroll. The travel is how far the knob's leading
// edge can move, in pixels.
//
// The knob stands at step x (value - minimum), so a range that does not start at 0 still
// puts its minimum at the left end and its maximum at the right end. A range without width
// (maximum equal to minimum) or a track without travel keeps the knob at 0 and the value at
// the minimum, so nothing is ever divided by zero.
class SliderTrack {
public:
    SliderTrack() = default;
    SliderTrack(int minimum, int maximum, int travel);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int travel() const { return m_travel; }

    // The value limited to the range (a reversed range is taken from its smaller end).
    int clampValue(int value) const;
    // The knob offset that shows the value.
    int knobOffsetForValue(int value) const;
    // The knob offset a drag asks for, where `wanted` is the pointer's position minus the
    // grab offset minus the slider's leading edge.
    int knobOffsetForDrag(int wanted, SliderType type) const;
    // The value the knob offset stands for.
    int valueForKnobOffset(int knobOffset) const;

private:
    bool hasSteps() const { return m_maximum > m_minimum && m_travel > 0; }
    double step() const;

    int m_minimum { 0 };
    int m_maximum { 0 };
    int m_travel { 0 };
};

}
