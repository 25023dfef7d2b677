#include "app/Application.h"

#include "adventure/EyeSpyArea.h"
#include "adventure/LevelArea.h"
#include "adventure/LevelNoLabel.h"
#include "adventure/StageRoute.h"
#include "app/CardScreen.h"
#include "app/CommandButtonWiring.h"
#include "app/CommandTable.h"
#include "app/EyeSpyCommands.h"
#include "app/FaderCommandTable.h"
#include "app/SequenceStepTable.h"
#include "cards/CardBoard.h"
#include "cards/CardSet.h"
#include "cards/HintButton.h"
#include "cards/MatchesAvailableLabel.h"
#include "cards/ShuffleButton.h"
#include "cards/UndoButton.h"
#include "platform/DiagnosticLog.h"
#include "platform/LinkOpener.h"
#include "platform/SystemBeep.h"
#include "xui/MusicPlayer.h"
#include "platform/Painter.h"
#include "platform/SystemCursor.h"
#include "platform/VolumeControl.h"
#include "xui/Button.h"
#include "xui/Clock.h"
#include "xui/Cursor.h"
#include "xui/Container.h"
#include "xui/CursorChoice.h"
#include "xui/DetachFromParent.h"
#include "xui/Dialog.h"
#include "xui/EditBox.h"
#include "xui/EventTraversal.h"
#include "xui/Finder.h"
#include "xui/FramePasses.h"
#include "xui/HitTester.h"
#include "xui/Image.h"
#include "xui/ListBox.h"
#include "xui/RectList.h"
#include "xui/ScreenFader.h"
#include "xui/VolumeSlider.h"
#include "xui/XuiLoader.h"

#include <algorithm>


namespace quillory {

namespace {

    constexpr int CursorCanvasSize = 32;

}

Application::Application()
{
    computeSaveFolder();
}

Application::~Application()
{
    unloadEnvironment();
    m_playerOperations.unloadProfile();
}

void Application::initialise()
{
    DiagnosticLog::setEnabled(false);
    loadEnvironment(m_environmentPath.empty() ? std::string(DefaultEnvironment) : m_environmentPath);
    applyMusicVolume();
    applySoundVolume();
    m_transition.prepareSurfaces();
}

// ---- The environment document ----

void Application::loadEnvironment(const std::string& path)
{
    unloadEnvironment();
    std::unique_ptr<Document> document = loadDocument(path);
    if (!document)
        return;
    m_environment = document.release();
    m_scene.insertAt(m_environment, 0);
    m_elements.find(*m_environment);
    takeCursor();
    wireEnvironment();
    wireLevelArea();
    wireEyeSpyArea();
    centreDialogContents(m_elements);
    m_environmentPath = path;
    m_playerOperations.attachElements();
    m_scene.invalidateAll();
}

void Application::takeCursor()
{
    Element* found = m_elements.cursor;
    if (!found || !detachFromParent(found))
        return;
    // Out of the tree the passes never reach it: the visible pointer is the system pointer
    // its shape selects.
    m_cursor.reset(static_cast<Cursor*>(found));
    m_cursorCanvas.resize(CursorCanvasSize, CursorCanvasSize, ResizeMode::Crop);
}

void Application::wireEnvironment()
{
    EnvironmentElements& e = m_elements;
    if (e.playerList)
        e.playerList->setApplication(this);
    if (e.playerNameBox)
        e.playerNameBox->setApplication(this);
    if (e.screenFader)
        e.screenFader->setApplication(this);
    // The options dialogs' volume sliders preview through the Application while dragged.
    for (Element* slider : Finder::findAll(m_environment, VolumeSlider::Kind))
        static_cast<VolumeSlider*>(slider)->setApplication(this);
    if (e.levelNumberLabel)
        e.levelNumberLabel->setApplication(this);
    wireCardBoard();
    wireCommandButtons(e, *this);
}

void Application::wireCardBoard()
{
    CardBoard* board = m_elements.cardBoard;
    if (!board)
        return;
    board->setScore(m_elements.score);
    board->setClock(m_elements.clock);
    board->setHost(this);
    if (MatchesAvailableLabel* label = m_elements.matchesAvailableLabel) {
        label->setBoard(board);
        board->setMatchesLabel(label);
    }
    // The undo button reaches the undo box through the board: each level brings its own.
    if (m_elements.hintButton)
        m_elements.hintButton->setBoard(board);
    if (m_elements.undoButton)
        m_elements.undoButton->setBoard(board);
    if (m_elements.shuffleButton)
        m_elements.shuffleButton->setBoard(board);
    // The seed and difficulty of a level reach the board when the level is installed
    // (LevelInstaller); before the first level the board keeps its own.
}

void Application::wireLevelArea()
{
    if (m_elements.levelArea)
        m_elements.levelArea->setApplication(this);
}

void Application::wireEyeSpyArea()
{
    EyeSpyArea* area = m_elements.eyeSpyArea;
    if (!area)
        return;
    area->resolveParts();
    area->setApplication(this);
    area->setIdleNoticeDone(!m_options.autoHints);
}

void Application::unloadEnvironment()
{
    // The profile may sit on the map; it is taken off before the map goes.
    m_playerOperations.forgetElements();
    // The level's cards lie in the environment's board; they go home to the level
    // document before either is destroyed.
    m_stageFlow.unloadLevel();
    m_stageFlow.unloadScene();
    // A fade may hold an element of the document; it goes back before the document goes.
    m_transition.abandon();
    m_pictureFader.setPicture(nullptr);
    m_pictureFader.disarm();
    m_cursor.reset();
    m_cursorCanvas.release();
    m_elements.clear();
    if (m_environment) {
        m_scene.remove(m_environment);
        delete m_environment;
        m_environment = nullptr;
    }
    m_scene.invalidateAll();
}

// ---- The frame cycle ----

void Application::update(Surface& screen, float seconds)
{
    m_drewLastFrame = false;
    if (!m_transition.running())
        updateCursorShape();
    runUpdatePass(m_scene, seconds);
    runGameHooks(seconds);
    m_playerOperations.runFrameHook();
    if (!m_transition.running()) {
        runInvalidationPass(m_scene);
        runPictureEffects(seconds);
        renderInvalidAreas(screen);
        return;
    }
    if (m_transition.waitDelay(seconds))
        return;
    m_pause.startPendingMenuMusic();
    m_transition.drawFrame(screen, m_scene);
    m_darkeningKeeper.fadeFrameDrawn(m_transition);
    m_drewLastFrame = true;
    m_screenChanged = true;
}

void Application::renderInvalidAreas(Surface& screen)
{
    if (!m_scene.hasInvalidAreas())
        return;
    const RectList kept = m_darkeningKeeper.takeAreasToKeep(m_scene.invalidAreaList());
    runRenderPass(m_scene, screen);
    m_darkeningKeeper.darken(screen, kept);
    m_drewLastFrame = true;
    m_screenChanged = true;
}

void Application::runGameHooks(float seconds)
{
    m_answers.runEndPause();
    if (m_autoHint.advance(seconds, m_options.autoHints ? AutoHints::On : AutoHints::Off, currentMode))
        requestAutoHint();
    m_answers.runEndMessagesWait();
    m_routeHooks.runSailButtons();
}

bool Application::takeScreenChanged()
{
    bool changed = m_screenChanged;
    m_screenChanged = false;
    return changed;
}

bool Application::isIdle() const
{
    // The card game and the eye spy scene run clocks that redraw without being asked;
    // a fade, its delay and the armed effects change the screen by themselves.
    if (m_transition.running() || m_drewLastFrame || m_pictureFader.armed())
        return false;
    if (currentMode == CardGame || currentMode == EyeSpy)
        return false;
    return !m_scene.hasInvalidAreas();
}

float Application::stillFor()
{
    if (currentMode != CardGame && currentMode != EyeSpy)
        return 0.0f;
    if (m_transition.running() || m_drewLastFrame || m_pictureFader.armed() || m_scene.hasInvalidAreas())
        return 0.0f;
    if (m_answers.endOfLevel() || m_answers.waitingForEndMessages() || m_playerOperations.savesEveryFrame())
        return 0.0f;
    // The clue's coming up and the map's story count frames while a picture to fade is chosen.
    if (m_pictureFader.picture() && (m_routeHooks.clueFoundArmed() || m_routeHooks.mapIntroArmed()))
        return 0.0f;
    float still = runStillPass(m_scene);
    // The automatic hint counts only on the card table.
    if (currentMode == CardGame && m_options.autoHints && m_autoHint.armed())
        still = std::min(still, std::max(m_autoHint.remaining(), 0.0f));
    return still;
}

// ---- Stages ----

CardSet* Application::chosenCardSet() const
{
    if (!m_environment)
        return nullptr;
    // A design number the document does not have (a profile from a larger set of designs)
    // falls back to the first design rather than dealing cards without pictures.
    if (auto* chosen = Finder::findNth<CardSet>(m_environment, m_cardSetNumber))
        return chosen;
    return Finder::findFirst<CardSet>(m_environment);
}

bool Application::openRouteStage(int32_t stage)
{
    if (stage < FirstStage || stage > FinishedStageNumber)
        return false;
    m_profileUse = ProfileUse::None;
    m_playerOperations.useThrowAwayProfile(stage);
    return m_stageFlow.openStage(stage);
}

// ---- Music ----

void Application::playModeMusic(AppMode mode)
{
    const char* track = m_music.trackFor(mode);
    if (track && m_elements.musicPlayer)
        m_elements.musicPlayer->playByName(track);
}

void Application::stopMusic()
{
    MusicPlayer* player = m_elements.musicPlayer;
    if (player && player->current())
        player->fadeOut(player->current());
}

// ---- The automatic hint and the picture effects ----

void Application::resetAutoHintCountdown()
{
    m_autoHint.restart();
}

void Application::requestAutoHint()
{
    // The automatic hint costs nothing: the penalty belongs to the button's press.
    if (m_elements.hintButton)
        m_elements.hintButton->showHint();
}

void Application::runPictureEffects(float seconds)
{
    if (!m_pictureFader.picture())
        return;
    m_routeHooks.runPictureEffects(seconds);
    if (std::optional<int> command = m_pictureFader.advance())
        executeFaderCommand(*command);
}

// ---- Input and the pointer ----

void Application::dispatchInput(const InputEvent& event)
{
    if (m_transition.running())
        return;
    EventTraversal(event).run(&m_scene);
    if (currentMode == EyeSpy && event.kind == InputPointerDown)
        takeFoundList();
}

void Application::takeFoundList()
{
    if (!m_elements.eyeSpyArea)
        return;
    std::vector<std::string> list = m_elements.eyeSpyArea->foundList();
    if (list != foundList())
        setFoundList(list);
}

void Application::onEyeSpyIdle()
{
    EyeSpyCommands::onIdle(*this);
}

void Application::updateCursorShape()
{
    if (!m_cursor || m_transition.running())
        return;
    int32_t x = 0;
    int32_t y = 0;
    readMousePosition(x, y);
    updateCursorShapeAt(x, y);
}

void Application::updateCursorShapeAt(int32_t x, int32_t y)
{
    if (!m_cursor || m_transition.running())
        return;
    if (chooseCursorShape(&m_scene, *m_cursor, x, y))
        return;
    const Widget* widget = PixelHitTester().pick(&m_scene, x, y);
    const bool clickable = widget
        && (widget == m_elements.exitFullScreenImage
            || (widget == m_elements.distributorLogo && hasDistributorLink()));
    const char* shape = clickable ? "hand" : "arrow";
    // Selecting the system pointer again every frame would only repeat the same call.
    if (m_cursor->systemShape() != shape)
        m_cursor->setShape(shape);
}

// ---- The shell's questions and the pointer's hover ----

void Application::setFullScreenState(bool fullScreen)
{
    m_fullScreenState = fullScreen;
    Image* picture = m_elements.exitFullScreenImage;
    if (!picture || currentMode == Startup)
        return;
    // The picture comes and goes with the screen mode, not with the game: a darkening on
    // the screen around it stays over its area.
    m_darkeningKeeper.keepNextRedraw(picture->getBounds(Space::World));
    picture->setFlags(FlagRender, fullScreen);
}

void Application::setFullScreenOption(bool fullScreen)
{
    m_options.fullScreen = fullScreen;
    saveOptions();
}

void Application::openDistributorLink()
{
    if (hasDistributorLink() && !openLinkInBrowser(m_distributorLink))
        playSystemBeep();
}

std::optional<Rect> Application::exitFullScreenImageRect() const
{
    if (!m_elements.exitFullScreenImage)
        return std::nullopt;
    return m_elements.exitFullScreenImage->rect();
}

Rect Application::distributorLogoRect() const
{
    return m_elements.distributorLogo ? m_elements.distributorLogo->rect() : Rect {};
}

void Application::refreshHover(Container* container)
{
    int32_t x = 0;
    int32_t y = 0;
    readMousePosition(x, y);
    refreshHoverAt(container, x, y);
}

// ---- Fades ----

void Application::showDialog(Dialog* dialog, uint32_t overlayFlags, TransitionCallback callback, void* argument)
{
    if (!dialog || !dialog->content())
        return;
    dialog->onShow(m_stepCode);
    fadeElementIn(dialog->content(), overlayFlags, callback, argument, DialogFadeSpeed);
}

void Application::hideDialog(Dialog* dialog, uint32_t overlayFlags, TransitionCallback callback, void* argument)
{
    if (!dialog || !dialog->content())
        return;
    dialog->onHide(m_stepCode);
    fadeElementOut(dialog->content(), overlayFlags, callback, argument, DialogFadeSpeed);
}

// ---- Commands and steps ----

void Application::executeCommand(int command)
{
    CommandTable::run(*this, command);
}

void Application::executeFaderCommand(int command)
{
    // Each command clears the fader's stored command itself where it is used up.
    FaderCommandTable::run(*this, command);
}

void Application::continueSequence()
{
    SequenceStepTable::run(*this, m_stepCode);
}

void Application::continueSequence(void* application)
{
    if (application)
        static_cast<Application*>(application)->continueSequence();
}

// ---- Volumes ----

void Application::applyMusicVolume()
{
    VolumeControl::applyMusicVolume(m_options.musicVolume);
}

void Application::applySoundVolume()
{
    VolumeControl::applySoundVolume(m_options.soundVolume);
}

void Application::previewMusicVolume(int volume)
{
    VolumeControl::previewMusicVolume(volume);
}

void Application::previewSoundVolume(int volume)
{
    VolumeControl::previewSoundVolume(volume);
}

}
