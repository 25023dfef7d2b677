/*
 * Stops and restarts play, music and automatic hints to suit the current mode, when the player
 * pauses or the program loses or regains the foreground. Three flags carry the state between
 * calls: one keeps a paused stage silent when the foreground returns, and two put off the main
 * menu's music when it falls due in the background. Only resuming or an explicit unpause ends a
 * stage's pause; regaining the foreground does not.
 */
#include "app/GamePause.h"

#include "adventure/LevelArea.h"
#include "app/Application.h"
#include "app/DialogActions.h"
#include "cards/CardBoard.h"
#include "xui/Dialog.h"
#include "xui/MusicPlayer.h"

namespace quillory {

namespace {

    constexpr uint32_t UpdatesAndEvents = FlagUpdate | FlagEvents;
    constexpr int LeaveBoardDialog = 0;

}

void GamePause::askToLeave()
{
    Application& app = m_application;
    Dialog* question = nullptr;
    if (app.currentMode == EyeSpy)
        question = app.elements().leaveEyeSpyDialog;
    else if (app.currentMode == CardGame)
        question = DialogActions::dialog(app, LeaveBoardDialog);
    // The question stays null in the other modes, and then nothing is asked.
    if (question)
        question->onShow(0);
}

void GamePause::pauseGame(bool paused)
{
    // Set by the player's own pause too, not just by a lost foreground, so that onFocusGained
    // leaves the music silent. Passing false only clears the flag; restarting the stage is the
    // work of resumeGame.
    m_pausedByFocus = paused;
    if (!paused)
        return;
    m_application.autoHint().disarm();
    DialogActions::pauseCardBoard(m_application);
}

void GamePause::resumeGame()
{
    Application& app = m_application;
    const EnvironmentElements& e = app.elements();
    if (app.currentMode == CardGame) {
        if (LevelArea* area = e.levelArea) {
            // Gives back the update flag that onFocusLost took away. While it is off,
            // cardGameOpen() is false, so losing the foreground again does not click the pause
            // button a second time.
            area->setFlags(FlagUpdate, true);
            area->resumeSounds();
        }
        resumeMusic();
        if (e.cardBoard)
            e.cardBoard->resumeSpecialSounds();
        m_pausedByFocus = false;
        app.autoHint().arm();
    } else if (app.currentMode == EyeSpy) {
        resumeMusic();
        m_pausedByFocus = false;
    }
}

bool GamePause::cardGameOpen() const
{
    const EnvironmentElements& e = m_application.elements();
    return e.levelArea && e.levelButtonBar && e.levelArea->hasFlags(UpdatesAndEvents)
        && e.levelButtonBar->hasFlags(UpdatesAndEvents);
}

bool GamePause::eyeSpyOpen() const
{
    Container* area = m_application.elements().eyeSpyArea;
    return area && area->hasFlags(UpdatesAndEvents);
}

void GamePause::onFocusLost()
{
    Application& app = m_application;
    const EnvironmentElements& e = app.elements();
    switch (app.currentMode) {
    case Startup:
        m_focusLost = true;
        pauseMusic();
        break;
    case CardGame:
        // Also guards the lines below, which use the level area without a null check of their own.
        if (!cardGameOpen()) {
            pauseMusic();
            break;
        }
        e.levelArea->clearFlags(FlagUpdate);
        e.levelArea->pauseSounds();
        // The pause button opens the pause panel over the board and pauses the music.
        DialogActions::click(e.pauseButtons[0]);
        DialogActions::pauseCardBoard(app);
        app.autoHint().disarm();
        m_pausedByFocus = true;
        break;
    case EyeSpy:
        if (!eyeSpyOpen()) {
            pauseMusic();
            break;
        }
        DialogActions::click(e.pauseButtons[1]);
        m_pausedByFocus = true;
        break;
    case MainMenu:
    case Map:
        pauseMusic();
        break;
    }
}

void GamePause::onFocusGained()
{
    Application& app = m_application;
    switch (app.currentMode) {
    case Startup:
        resumeMusic();
        m_focusLost = false;
        break;
    case MainMenu:
        // Music that was put off has not been started yet, so it is played here instead of
        // resumed. This happens when the foreground is lost during Startup, the main menu arrives
        // meanwhile, and the program then comes back.
        if (m_menuMusicDeferred) {
            app.playModeMusic(MainMenu);
            m_menuMusicDeferred = false;
            m_focusLost = false;
        } else {
            resumeMusic();
        }
        break;
    case Map:
        resumeMusic();
        break;
    case CardGame:
    case EyeSpy:
        // A stage paused in the background goes on from its pause panel, not by itself.
        if (!m_pausedByFocus)
            resumeMusic();
        break;
    }
}

void GamePause::startPendingMenuMusic()
{
    Application& app = m_application;
    if (!app.pendingMenuMusic())
        return;
    // The start-up pictures hand over to the main menu even in the background; its music
    // then waits for the foreground.
    if (m_focusLost)
        m_menuMusicDeferred = true;
    else
        app.playModeMusic(MainMenu);
    // Cleared in both cases, so that later fade frames neither start the music again nor put it
    // off twice.
    app.setPendingMenuMusic(false);
}

void GamePause::pauseMusic()
{
    if (MusicPlayer* player = m_application.elements().musicPlayer)
        player->pause();
}

void GamePause::resumeMusic()
{
    if (MusicPlayer* player = m_application.elements().musicPlayer)
        player->resume();
}

}
