#pragma once

namespace quillory {

// The wait between two steps of a card sequence. A timer that was never started, or whose
// end has already been asked for, counts as done at once, so a step can always ask.
class SequenceTimer {
public:
    // Sets the duration and clears the elapsed time.
    void start(float seconds);
    // Counts `dt` seconds while a duration is set.
    void advance(float dt);
    // True once the elapsed time has reached the duration; answering true also clears both.
    bool done();

    float duration() const { return m_duration; }
    float elapsed() const { return m_elapsed; }

private:
    float m_duration { 0.0f };
    float m_elapsed { 0.0f };
};

}
