#pragma once

#include <cstdint>

namespace quillory {

// Whether frames advance by the time that really passed or by one fixed frame period.
enum class FrameStep {
    RealTime,
    Fixed,
};

// Turns the millisecond tick count read at each frame into the seconds that frame advances
// the game by.
class FrameClock {
public:
    // The period of the frame deadline, also the advance of a fixed-step frame.
    static constexpr uint32_t FramePeriodMs = 33;
    // A long stall never advances the game by more than this.
    static constexpr float MaxFrameSeconds = 0.1f;
    // The most a frame after a sleep through still frames advances the game by: the longest
    // such sleep, with room for a late wake-up.
    static constexpr float MaxStillSeconds = 1.0f;

    explicit FrameClock(FrameStep step = FrameStep::RealTime)
        : m_step(step)
    {
    }

    // The seconds for the frame that reads `nowMs`, at most `longest`. The first frame
    // after start-up sees 0; a tick count that wrapped around still gives the true
    // difference. A fixed-step frame always advances by one period.
    float advance(uint32_t nowMs, float longest = MaxFrameSeconds);
    // Whether frames wait for their deadline on the wall clock. A fixed-step frame advances
    // the game by one period whatever time passed, so it runs as soon as the last one ends.
    bool waitsForDeadline() const { return m_step == FrameStep::RealTime; }

    // Whether the frame of `deadline` is due at `now`; both are tick counts that may wrap.
    static bool isDue(uint32_t deadline, uint32_t now)
    {
        return static_cast<int32_t>(now - deadline) >= 0;
    }
    // The deadline after the frame of `deadline` ran at `now`: the next period boundary
    // still ahead. Boundaries that passed during a slow frame are dropped, never caught up.
    static uint32_t nextDeadline(uint32_t deadline, uint32_t now);

private:
    FrameStep m_step { FrameStep::RealTime };
    bool m_firstFrame { true };
    uint32_t m_lastMs { 0 };
};

}
