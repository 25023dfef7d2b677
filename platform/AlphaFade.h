#pragma once

#include <optional>

namespace quillory {

// An alpha that moves to a target over a time, stepped by the update pass. It only counts:
// the owner applies each new value (clamping, invalidating, passing it to its pictures) and
// hands the applied value back through setValue.
class AlphaFade {
public:
    // How each step closes the distance to the target.
    enum class Pace {
        // The elapsed share of the whole time, taken of the distance still left: slow at
        // first and quicker towards the end, which ends the fade with a small jump.
        Accelerating,
        // This step's share of the time still left, taken of the distance still left: an
        // even movement that arrives one step before the time is up.
        Linear,
    };

    explicit AlphaFade(Pace pace = Pace::Accelerating)
        : m_pace(pace)
    {
    }

    float value() const { return m_value; }
    void setValue(float alpha) { m_value = alpha; }
    float target() const { return m_target; }

    // Starts moving towards `target` over `seconds`; a time that is not positive starts
    // nothing (and ends a fade that was running).
    void start(float target, float seconds);
    // Ends a running fade where it stands.
    void stop();
    bool isRunning() const { return m_duration > 0.0f; }

    // Moves a running fade on by `seconds` and gives the alpha to show now: the target once
    // the time is up, which also ends the fade. Nothing while no fade runs.
    std::optional<float> step(float seconds);

private:
    Pace m_pace { Pace::Accelerating };
    float m_value { 1.0f };
    float m_target { 1.0f };
    float m_duration { 0.0f };
    float m_elapsed { 0.0f };
};

}
