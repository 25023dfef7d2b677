#include "app/ScreenModes.h"

#include "adventure/LevelArea.h"
#include "adventure/Map.h"
#include "adventure/StageRoute.h"
#include "app/Application.h"
#include "app/CardScreen.h"
#include "app/EyeSpyScreen.h"
#include "app/FaderCommandTable.h"
#include "app/MainMenuScreen.h"
#include "app/ShowElement.h"
#include "xui/Button.h"
#include "xui/Container.h"
#include "xui/Dialog.h"
#include "xui/Image.h"
#include "xui/ScreenFader.h"

namespace quillory {

namespace {

    // The pause before a newly entered screen fades in.
    constexpr float ScreenEntryDelay = 0.9f;

    // The map's children that the screen change sets up: the first visit's picture and
    // its six lines, and the button shown only once the route is finished.
    constexpr int32_t IntroPictureChild = 79;
    constexpr int32_t FirstIntroLine = 81;
    constexpr int32_t LastIntroLine = 86;
    constexpr int32_t FinishedButtonChild = 89;
    // The first visit's picture comes up faster than the clue pictures.
    constexpr float IntroPictureStep = 0.032f;
    constexpr size_t GameEndDialog = 36;

}

void ScreenModes::setMode(AppMode mode)
{
    Application& app = m_application;
    if (mode == app.currentMode)
        return;
    app.scene().invalidateAll();
    // The end-of-game greeting lies outside the map: it goes with the map rather than
    // staying over the next screen.
    if (app.currentMode == Map) {
        if (Dialog* greeting = app.elements().dialogs[GameEndDialog])
            hideElement(greeting->content());
    }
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
    case Map:
        enterMap();
        break;
    case EyeSpy:
        enterEyeSpy();
        break;
    case MainMenu:
        MainMenuScreen::enter(app);
        break;
    case Startup:
        break;
    }
    // The end of the game greets the player on the map once the route is finished.
    if (mode == Map && app.stage() == FinishedStageNumber)
        app.showDialog(app.elements().dialogs[GameEndDialog], 0, nullptr, nullptr);
    app.scene().invalidateAll();
    app.currentMode = mode;
}

void ScreenModes::enterMap()
{
    Application& app = m_application;
    auto* map = app.elements().map;
    if (!map)
        return;
    RouteHooks& hooks = app.routeHooks();
    // The story's lines stay hidden until the story starts.
    for (int32_t i = FirstIntroLine; i <= LastIntroLine; ++i) {
        if (!hooks.mapIntroArmed())
            hideElement(map->childAt(i));
    }
    Widget* picture = map->childAt(IntroPictureChild);
    if (auto* story = kindCast<Image>(picture)) {
        if (app.firstVisitFlags().map) {
            app.pictureFader().setPicture(story);
            story->setAlpha(0.0f);
            hooks.armMapIntro();
            app.pictureFader().setStep(IntroPictureStep);
        } else {
            hideElement(story);
        }
    }
    const bool finished = app.stage() == FinishedStageNumber;
    Widget* finishedButton = map->childAt(FinishedButtonChild);
    if (finishedButton && finishedButton->isKindOf(Button::Kind))
        finishedButton->setFlags(FlagsVisible, finished);
    if (finished)
        map->hideMarker();
    map->revealDots();
    app.refreshHover(map);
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

void ScreenModes::enterEyeSpy()
{
    Application& app = m_application;
    app.playModeMusic(EyeSpy);
    startEyeSpyVisit(app);
    // The first visit's help comes up once the scene has faded in.
    if (ScreenFader* fader = app.elements().screenFader)
        fader->setCommand(FaderCommandEyeSpyFirstVisit);
    EyeSpyArea* area = app.elements().eyeSpyArea;
    Widget* panel = area ? area->childAt(0) : nullptr;
    if (auto* items = kindCast<Container>(panel))
        app.refreshHover(items);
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
