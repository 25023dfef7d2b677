#pragma once

#include "xui/ElementClass.h"
#include "xui/FadeHost.h"
#include "xui/Frame.h"

namespace quillory {

// Which whole-screen fade a screen fader asks for.
enum class ScreenFadeDirection : int {
    FromBlack = 0, // the Application's fade from 1 to 0
    ToBlack = 1,   // from 0 to 1
};

// A frame over the whole screen that asks the Application for a screen fade and, when the
// fade is over, disappears (letting input through) and sends its command.
class ScreenFader : public Frame {
public:
    static constexpr ElementKind Kind = 157;
    static const ElementClass elementClass;

    ScreenFader();
    bool isKindOf(ElementKind kind) const override;

    void setDirection(int direction) { m_direction = direction; }
    int direction() const { return m_direction; }
    // The fader command sent when the fade ends; 0 sends nothing.
    void setCommand(int command) { m_command = command; }
    int command() const { return m_command; }
    void setApplication(FadeHost* application) { m_application = application; }
    FadeHost* application() const { return m_application; }
    // "speed" of the document: kept, not used by the fader.
    void setSpeed(int speed) { m_speed = speed; }
    int speed() const { return m_speed; }

    // Marks the fader active; when on, asks the Application for the fade of its direction.
    void start(bool on);
    bool active() const { return m_active; }

    // What the Application calls when the fade has ended.
    void onFadeFinished();

private:
    static void fadeFinished(void* fader);

    bool m_active { false };
    int m_direction { 0 };
    FadeHost* m_application { nullptr };
    int m_command { 0 };
    int m_speed { 5 };
};

}
