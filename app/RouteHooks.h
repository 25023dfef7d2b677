#pragma once

#include <cstdint>

namespace quillory {

class Application;

// The timed effects of the route that the frame cycle runs: the map's first-visit story
// (its picture, then its six lines), the clue coming up in the collected clue dialog, and
// the homecoming's buttons once the voyage is over.
class RouteHooks {
public:
    // The story's lines fade in over this long once its picture starts coming up.
    static constexpr float MapIntroLineSeconds = 2.75f;
    // The clue dialog's words fade in over this long as the clue comes up.
    static constexpr float ClueLineSeconds = 2.15f;
    // Frames before the first clue's picture comes up, and before every later one.
    static constexpr int32_t FirstClueFrames = 5;
    static constexpr int32_t LaterClueFrames = 8;
    static constexpr float SailButtonFadeSpeed = 0.2f;

    explicit RouteHooks(Application& application)
        : m_application(application)
    {
    }

    // The map's first visit: the story starts after `seconds`.
    void armMapIntro(float seconds = 0.0f);
    void disarmMapIntro() { m_mapIntroArmed = false; }
    bool mapIntroArmed() const { return m_mapIntroArmed; }
    // The clue dialog was shown: the clue comes up after `frames` frames.
    void armClueFound(int32_t frames);
    bool clueFoundArmed() const { return m_clueFoundArmed; }
    int32_t clueFoundFrames() const { return m_clueFrames; }

    // Every frame, after the update pass: the homecoming's buttons when it has finished.
    void runSailButtons();
    // Every frame without a fade, while a picture to fade is chosen: the map intro and the
    // clue found effect.
    void runPictureEffects(float seconds);

private:
    void runMapIntro(float seconds);
    void runClueFound(float seconds);

    Application& m_application;
    bool m_mapIntroArmed { false };
    float m_mapIntroSeconds { 0.0f };
    bool m_clueFoundArmed { false };
    int32_t m_clueFrames { FirstClueFrames };
};

}
