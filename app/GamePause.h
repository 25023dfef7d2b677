#pragma once

namespace quillory {

class Application;

// Pausing and resuming: the pause buttons and the unpause hot spots, the question whether
// to leave a stage, and the program going to the background and coming back. A stage
// paused by the player or by losing the foreground stays paused until the player resumes
// it; the menus' music waits for the foreground when it became due in the background.
class GamePause {
public:
    explicit GamePause(Application& application)
        : m_application(application)
    {
    }

    // The main menu buttons of the card-game menu and the eye spy menu: the question
    // whether to leave appears at once, without a fade.
    void askToLeave();
    // The pause button: true pauses the card game (the music is the button's).
    void pauseGame(bool paused);
    // The unpause hot spot: the stage goes on and its music with it.
    void resumeGame();

    void onFocusLost();
    void onFocusGained();
    // Run at the start of every fade's frame: the main menu's music when it is pending.
    void startPendingMenuMusic();

    bool pausedByFocus() const { return m_pausedByFocus; }
    bool focusLost() const { return m_focusLost; }
    bool menuMusicDeferred() const { return m_menuMusicDeferred; }

private:
    void pauseMusic();
    void resumeMusic();
    // The card game with no dialog open: the level area and its button bar take updates
    // and events.
    bool cardGameOpen() const;
    bool eyeSpyOpen() const;

    Application& m_application;
    bool m_pausedByFocus { false };
    // Set while the program is in the background during the start-up pictures.
    bool m_focusLost { false };
    bool m_menuMusicDeferred { false };
};

}
