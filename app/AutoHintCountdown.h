#pragma once

#include "app/AppMode.h"

namespace quillory {

// Whether a hint is shown by itself after a while without a match.
enum class AutoHints { Off, On };

// The 30-second countdown after which the card game shows a hint by itself. It runs only
// while armed, with automatic hints on and the card game on the screen.
class AutoHintCountdown {
public:
    static constexpr float Period = 30.0f;

    // Armed, counting from the full period.
    void arm();
    void disarm() { m_armed = false; }
    // The full period again; armed or not as before.
    void restart() { m_remaining = Period; }
    bool armed() const { return m_armed; }
    float remaining() const { return m_remaining; }

    // One frame of `seconds`. True when a hint is due: the countdown then starts over.
    bool advance(float seconds, AutoHints hints, AppMode mode);

private:
    float m_remaining { Period };
    bool m_armed { false };
};

}
