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
    // The card screen entered again without leaving it: a cleared level goes straight on to
    // the next one.
    void reenterCardGame();

private:
    Container* screenOfMode(AppMode mode) const;
    // The card-game part of entering the CardGame mode.
    void enterCardGame();
    void startScreenFader();

    Application& m_application;
    // Set when the card game is left, so its music starts afresh on the next entry.
    bool m_cardMusicRestart { false };
};

}
