#pragma once

#include <optional>

namespace quillory {

class Image;

// Brings a chosen picture (the clue just found, the map's first-visit picture) up to full
// opacity, one step per frame, and then names the fader command to run.
class PictureFader {
public:
    static constexpr float DefaultStep = 0.02f;

    // The picture to fade; null while none is chosen.
    void setPicture(Image* picture) { m_picture = picture; }
    Image* picture() const { return m_picture; }
    // Starts fading with `command` to run at the end.
    void arm(int command);
    void disarm() { m_armed = false; }
    bool armed() const { return m_armed; }
    void setStep(float step) { m_step = step; }
    float step() const { return m_step; }
    void setCommand(int command) { m_command = command; }
    int command() const { return m_command; }

    // One frame: the command to run when the picture has just become opaque.
    std::optional<int> advance();

private:
    Image* m_picture { nullptr };
    bool m_armed { false };
    float m_step { DefaultStep };
    int m_command { 0 };
};

}
