#pragma once

#include "app/AppMode.h"

namespace quillory {

class Application;
class Container;

// Going from one screen of the game to another: the screen of the old mode is hidden and
// the one of the new mode shown, the music follows, and the screen fader fades the new
// screen in after a short pause.
class ScreenModes {
public:
    explicit ScreenModes(Application& application)
        : m_application(application)
    {
    }

    // Shows the screen of `mode` and hides the one of the current mode.
    void setMode(AppMode mode);
private:
    Container* screenOfMode(AppMode mode) const;
    // The card-game part of entering the CardGame mode.
    void enterCardGame();
    // The map's part: the first visit's story, the finished route's button, the dots.
    void enterMap();
    // The eye spy scene's part: its music, the visit's start and the first visit's help.
    void enterEyeSpy();
    void startScreenFader();

    Application& m_application;
    // Set when the card game is left, so its music starts afresh on the next entry.
    bool m_cardMusicRestart { false };
};

}
