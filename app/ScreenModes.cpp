#include "app/ScreenModes.h"

#include "adventure/LevelArea.h"
#include "adventure/StageRoute.h"
#include "app/Application.h"
#include "app/CardScreen.h"
#include "app/ShowElement.h"
#include "xui/Container.h"
#include "xui/ScreenFader.h"

namespace quillory {

namespace {

    // The pause before a newly entered screen fades in.
    constexpr float ScreenEntryDelay = 0.9f;

}

void ScreenModes::setMode(AppMode mode)
{
    Application& app = m_application;
    if (mode == app.currentMode)
        return;
    app.scene().invalidateAll();
    if (Container* old = screenOfMode(app.currentMode)) {
        old->invalidateSelf();
        hideElement(old);
    }
    if (app.currentMode == CardGame)
        m_cardMusicRestart = true;
    // The map's play button at an eye spy stage opens the scene, not a board.
    if (mode == CardGame && app.currentMode == Map && stageKind(app.stage()) == StageKind::EyeSpyStage)
        mode = EyeSpy;
    const bool leavingStage = app.currentMode == CardGame || app.currentMode == EyeSpy;
    if (mode == MainMenu && leavingStage)
        app.saveProfile();
    if ((mode == MainMenu || mode == Map) && leavingStage)
        app.playModeMusic(MainMenu);
    if (Container* entered = screenOfMode(mode)) {
        showElement(entered);
        entered->invalidateSelf();
    }
    startScreenFader();
    switch (mode) {
    case CardGame:
        enterCardGame();
        break;
    case MainMenu:
    case Map:
    case EyeSpy:
        // FIXME: the main menu's texts and faders, the map's items and dialog #36 at the end
        // of the game, and the eye spy visit come with the main menu, map and eye spy issues.
        app.refreshHover(screenOfMode(mode));
        break;
    case Startup:
        break;
    }
    app.scene().invalidateAll();
    app.currentMode = mode;
}

void ScreenModes::reenterCardGame()
{
    enterCardGame();
    startScreenFader();
}

Container* ScreenModes::screenOfMode(AppMode mode) const
{
    const EnvironmentElements& e = m_application.elements();
    switch (mode) {
    case MainMenu:
        return e.mainMenu;
    case Map:
        return e.map;
    case CardGame:
        return e.levelArea;
    case EyeSpy:
        return e.eyeSpyArea;
    case Startup:
        break;
    }
    return nullptr;
}

void ScreenModes::startScreenFader()
{
    ScreenFader* fader = m_application.elements().screenFader;
    if (!fader)
        return;
    Transition& transition = m_application.transition();
    const bool wasRunning = transition.running();
    fader->start(true);
    if (!wasRunning && transition.running())
        transition.setDelay(ScreenEntryDelay);
}

void ScreenModes::enterCardGame()
{
    Application& app = m_application;
    if (m_cardMusicRestart || app.musicMode() != CardGame)
        app.playModeMusic(CardGame);
    m_cardMusicRestart = false;
    prepareCardScreen(app.elements());
    app.refreshHover(app.elements().levelButtonBar);
}

}
