#pragma once

namespace quillory {

// The swing of a shaking card: one 2-pixel step every interval, out toward the upper right
// and back to rest. A finite swing ends at a return to rest once its repeats are used up;
// an endless one never ends by itself.
class ShakeSwing {
public:
    // What one update asks of the shaking card: a move by (dx, dy), or the end of the shake.
    struct Step {
        int dx { 0 };
        int dy { 0 };
        bool finished { false };
    };

    void start(bool finite, int repeats, float interval);
    // Counts `dt` toward the next step and takes it once the interval has run out.
    Step advance(float dt);
    // Heads back and ends at the next return to rest.
    void stopAtRest();

private:
    Step swing();

    bool m_finite { true };
    float m_interval { 0.5f };
    int m_repeats { 2 };
    int m_offset { 10 };
    float m_elapsed { 0.0f };
    bool m_outward { true };
};

}
