#include "app/Application.h"

#include "adventure/LevelNoLabel.h"

#include "adventure/Environments.h"
#include "adventure/LevelArea.h"
#include "adventure/StageRoute.h"
#include "app/CardScreen.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/CardSet.h"
#include "cards/HintButton.h"
#include "cards/MatchesAvailableLabel.h"
#include "cards/ShuffleButton.h"
#include "cards/UndoBox.h"
#include "cards/UndoButton.h"
#include "platform/DiagnosticLog.h"
#include "platform/LinkOpener.h"
#include "platform/Painter.h"
#include "platform/SystemCursor.h"
#include "platform/VolumeControl.h"
#include "xui/Button.h"
#include "xui/Clock.h"
#include "xui/Container.h"
#include "xui/Cursor.h"
#include "xui/CursorChoice.h"
#include "xui/Dialog.h"
#include "xui/EditBox.h"
#include "xui/EventTraversal.h"
#include "xui/Finder.h"
#include "xui/Frame.h"
#include "xui/Group.h"
#include "xui/HitTester.h"
#include "xui/Image.h"
#include "xui/InvalidationTraversal.h"
#include "xui/ListBox.h"
#include "xui/MusicPlayer.h"
#include "xui/RectList.h"
#include "xui/RenderTraversal.h"
#include "xui/Score.h"
#include "xui/ScreenFader.h"
#include "xui/UpdateTraversal.h"
#include "xui/VolumeSlider.h"
#include "xui/XuiLoader.h"

namespace quillory {

namespace {

    constexpr int CursorCanvasSize = 32;
    // How long a start-up picture stays before the screen darkens, and how fast it fades in.
    constexpr float PictureShowSeconds = 2.4f;
    constexpr float PictureFadeSpeed = 0.05f;
    // The pause before a newly entered screen fades in.
    constexpr float ScreenEntryDelay = 0.9f;

    // The step codes of the start-up pictures.
    enum StartupStep : int32_t {
        StepFadeInStudio = 29,
        StepStudioShown = 30,
        StepStartupBegun = 31,
        StepDistributorShown = 32,
        StepStartupDone = 33,
    };

    // The dialog steps that only switch a background frame on or the screen.
    constexpr int32_t StepFrame0On = 16;
    constexpr int32_t StepFrame4On = 17;
    constexpr int32_t StepMainMenu = 18;

    // The card game's messages, by dialog number, and the level's end.
    constexpr int DialogNoMoreMatches = 16;
    constexpr int DialogSingleCard = 17;
    constexpr int DialogUseSpecialCard = 18;
    constexpr float LevelEndFadeSeconds = 0.6f;
    constexpr float LevelEndPauseSeconds = 1.5f;
    // The state a card-game button shows while play is locked.
    constexpr int ButtonStateLocked = 4;
    // The transition speed the level completed dialog leaves for the fades after it.
    constexpr float StageCompleteFadeSpeed = 0.12f;


    // The fader commands this build carries out.
    constexpr int FaderCommandCardGame = 150;
    constexpr int FaderCommandAdvanceStage = 156;
    constexpr int FaderCommandAfterStage = 161;
    constexpr int FaderCommandMap = 159;
    constexpr int FaderCommandMainMenu = 160;
    constexpr int FaderCommandCoverScreen = 155;

    void showElement(Element* element)
    {
        if (element)
            element->setFlags(FlagsVisible, true);
    }

    void hideElement(Element* element)
    {
        if (element)
            element->clearFlags(FlagsVisible);
    }

    // Takes `element` out of whichever list holds it; false when none does.
    bool detachFromParent(Element* element)
    {
        Element* parent = element->parent();
        if (!parent)
            return true;
        if (parent->isKindOf(Group::Kind)) {
            static_cast<Group*>(parent)->remove(element);
            return true;
        }
        if (parent->isKindOf(Container::Kind) && element->isKindOf(Widget::Kind)) {
            static_cast<Container*>(parent)->remove(static_cast<Widget*>(element));
            return true;
        }
        return false;
    }

}

Application::Application() = default;

Application::~Application()
{
    unloadEnvironment();
}

void Application::loadConfiguration()
{
    // FIXME: "config.txt" is read with the options and configuration issue; until then the
    // link stays empty and the screen mode undecided.
}

void Application::loadOptions()
{
    // FIXME: the options file is read with the options and configuration issue; until then
    // the defaults stay (a window, the accelerated video path).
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
    centreDialogContents(m_elements);
    m_environmentPath = path;
    // FIXME: the player roster is loaded here once the roster issue builds it.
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
    m_cursorCanvas.resize(CursorCanvasSize, CursorCanvasSize, 0);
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
    // FIXME: the eye spy area (after its set-up), the menu and resume game buttons, the
    // command buttons, the pause buttons, the unpause hot spots and every all-button get
    // the Application or the board with the adventure and command button issues that build
    // their classes; their elements are already found by kind in EnvironmentElements.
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
    // FIXME: the board also receives the two card settings last taken from a level
    // document once the level install keeps them (levels issue).
}

void Application::wireLevelArea()
{
    if (m_elements.levelArea)
        m_elements.levelArea->setApplication(this);
}

void Application::unloadEnvironment()
{
    // The level's cards lie in the environment's board; they go home to the level
    // document before either is destroyed.
    m_level.unload();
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
    UpdateTraversal(seconds).run(&m_scene);
    runGameHooks(seconds);
    if (!m_transition.running()) {
        InvalidationTraversal().run(&m_scene);
        runPictureEffects(seconds);
        renderInvalidAreas(screen);
        return;
    }
    if (m_transition.waitDelay(seconds))
        return;
    startPendingMenuMusic();
    m_transition.drawFrame(screen, m_scene);
    m_drewLastFrame = true;
    m_screenChanged = true;
}

void Application::renderInvalidAreas(Surface& screen)
{
    if (!m_scene.hasInvalidAreas())
        return;
    Painter painter(screen);
    painter.setClip(RectList::Canvas);
    RenderTraversal(painter).run(&m_scene);
    m_drewLastFrame = true;
    m_screenChanged = true;
}

void Application::runGameHooks(float seconds)
{
    CardBoard* board = m_elements.cardBoard;
    if (board && m_endOfLevel) {
        UndoBox* box = board->undoBox();
        // A level without an undo box has no pause to wait for.
        if (!box || box->endCountdownDone()) {
            board->hideEndMessages();
            m_endOfLevel = false;
            m_waitingForEndMessages = true;
        }
    }
    if (m_autoHint.advance(seconds, m_options.autoHints ? AutoHints::On : AutoHints::Off, currentMode))
        requestAutoHint();
    if (board && m_waitingForEndMessages && board->endMessagesDone()) {
        m_waitingForEndMessages = false;
        showStageComplete();
    }
    // FIXME: the sail buttons' fade-in comes with the map issue.
}

void Application::showStageComplete()
{
    if (currentMode != CardGame) {
        // FIXME: the eye spy scene's ending (the collected clue dialog) comes with the eye
        // spy issue.
        return;
    }
    // FIXME: the profile records the clock's time and the score with the player roster
    // issue.
    m_autoHint.disarm();
    m_autoHint.restart();
    if (m_elements.cardBoard)
        m_elements.cardBoard->recordLevelEnd();
    Dialog* dialog = m_elements.levelCompletedDialog;
    if (!dialog || !dialog->content()) {
        // FIXME: until the level completed dialog exists (dialogs issue), a cleared level
        // goes on to the next card stage by itself once the end messages have faded, so
        // that the game can be played level after level.
        goOnToNextCardStage();
        return;
    }
    // FIXME: the dialog is given the level area and its labels get the time, the score and
    // the level's best results once its class exists (dialogs and player roster issues).
    showDialog(dialog, 0, nullptr, nullptr);
    m_transition.setSpeed(StageCompleteFadeSpeed);
}

void Application::afterStage()
{
    stopMusic();
    if (currentMode == CardGame) {
        const bool beforeEyeSpy = stageKind(m_stage + 1) == StageKind::EyeSpyStage;
        // The stage before an eye spy scene moves on while still on the card board, so the
        // map opens at the scene.
        if (beforeEyeSpy)
            advanceStage();
        if (m_elements.screenFader)
            m_elements.screenFader->setCommand(beforeEyeSpy ? 0 : FaderCommandAdvanceStage);
        setMode(Map);
        return;
    }
    // FIXME: the end of an eye spy scene (frame #4, the collected clue dialog, the
    // homecoming after the last scene) comes with the eye spy and map issues.
}

void Application::goOnToNextCardStage()
{
    int32_t next = m_stage + 1;
    while (next <= LastPlayableStage && stageKind(next) == StageKind::EyeSpyStage)
        ++next;
    if (next > LastPlayableStage) {
        // FIXME: after the last card board the homecoming plays (map issue); until then
        // the cleared board stays.
        return;
    }
    // Only one fade runs at a time; while another still runs, the next level comes at once
    // rather than never.
    if (m_transition.running()) {
        continueWithNextCardStage(this);
        return;
    }
    fadeScreenOut(&Application::continueWithNextCardStage, this);
}

void Application::continueWithNextCardStage(void* application)
{
    auto& self = *static_cast<Application*>(application);
    // FIXME: only card boards can be played so far (eye spy issue): the eye spy scenes are
    // passed over on the way to the next board.
    do
        self.advanceStage();
    while (stageKind(self.m_stage) == StageKind::EyeSpyStage);
    self.enterCardGame();
    self.startScreenFader();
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

void Application::loadStage(int32_t stage)
{
    m_level.unload();
    // FIXME: the eye spy scene is unloaded here too once the eye spy area exists.
    CardSet* design = chosenCardSet();
    if (stageKind(stage) == StageKind::EyeSpyStage) {
        // FIXME: the scene eyeSpyFileName(stage) is loaded into the eye spy area and told its
        // scene number eyeSpySceneNumber(stage) with the eye spy issue.
        if (m_elements.levelArea)
            m_elements.levelArea->attachLevel(design);
    } else {
        if (m_elements.environments)
            m_elements.environments->select(chapterOf(stage));
        if (m_elements.cardBoard)
            m_level.load(*m_elements.cardBoard, levelFileName(stage), design);
        if (m_elements.levelArea)
            m_elements.levelArea->attachLevel(design);
    }
    // A new level has no end messages of its own to wait for.
    m_endOfLevel = false;
    m_waitingForEndMessages = false;
    m_stage = stage;
}

void Application::advanceStage()
{
    if (m_stage >= FinishedStageNumber)
        return;
    loadStage(m_stage + 1);
    // FIXME: the profile records the new stage, the score and the card-board time, and the
    // map moves on, with the player roster and map issues.
    if (m_elements.score)
        m_elements.score->setScore(0);
    if (m_elements.clock)
        m_elements.clock->setSeconds(0.0f);
    if (m_elements.screenFader)
        m_elements.screenFader->setCommand(0);
    saveProfile();
}

void Application::restartLevel()
{
    if (m_elements.score)
        m_elements.score->setScore(0);
    if (m_elements.clock)
        m_elements.clock->setSeconds(0.0f);
    loadStage(m_stage);
    if (m_elements.levelArea)
        m_elements.levelArea->startOpening();
}

bool Application::openCardLevel(int32_t level)
{
    const int32_t stage = stageOfLevel(level);
    if (stage < 0)
        return false;
    for (Image* picture : m_elements.pictures)
        hideElement(picture);
    loadStage(stage);
    setMode(CardGame);
    return true;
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

// ---- What the card board asks ----

void Application::resetAutoHintCountdown()
{
    m_autoHint.restart();
}

void Application::disablePlay()
{
    const EnvironmentElements& e = m_elements;
    for (Element* control : std::initializer_list<Element*> { e.hintButton, e.undoButton, e.shuffleButton,
             e.menuButton, e.pauseButtons[0] }) {
        // The board asks on every update while play stays locked; a button is only
        // redrawn when its state changes.
        if (control && control->isKindOf(Button::Kind) && static_cast<Button*>(control)->state() != ButtonStateLocked)
            static_cast<Button*>(control)->setState(ButtonStateLocked);
    }
    CardBoard* board = e.cardBoard;
    if (!board)
        return;
    board->clearFlags(FlagEvents);
    if (CardPile* pile = board->pile())
        pile->clearFlags(FlagEvents);
    if (UndoBox* box = board->undoBox())
        box->clearFlags(FlagEvents);
}

void Application::completeLevel()
{
    CardBoard* board = m_elements.cardBoard;
    if (!board)
        return;
    m_autoHint.disarm();
    board->playCompletedSound();
    UndoBox* box = board->undoBox();
    if (box)
        box->fadeTo(0.0f, LevelEndFadeSeconds);
    if (CardPile* pile = board->pile())
        pile->fadeTo(0.0f, LevelEndFadeSeconds);
    for (Card* card : board->allCards())
        card->fadeTo(0.0f, LevelEndFadeSeconds);
    if (m_elements.hintButton)
        m_elements.hintButton->clearShown();
    saveProfile();
    m_endOfLevel = true;
    if (box)
        box->startEndCountdown(LevelEndPauseSeconds);
}

void Application::showUseSpecialCardMessage()
{
    if (!m_useSpecialCardMessageArmed)
        return;
    m_useSpecialCardMessageArmed = false;
    showCardGameMessage(DialogUseSpecialCard);
}

void Application::showNoMoreMatchesMessage()
{
    showCardGameMessage(DialogNoMoreMatches);
}

void Application::showSingleCardMessage()
{
    showCardGameMessage(DialogSingleCard);
}

void Application::startShuffleSequence()
{
    if (m_elements.levelArea)
        m_elements.levelArea->startShuffle();
}

void Application::showCardGameMessage(int number)
{
    // FIXME: the three message dialogs come with the dialogs issue; until the document has
    // them the board plays on without the message.
    showDialog(m_elements.dialogs[size_t(number)], 0, nullptr, nullptr);
}

void Application::onLevelStarted()
{
    m_autoHint.arm();
    m_useSpecialCardMessageArmed = true;
    m_endOfLevel = false;
    // FIXME: the first-visit dialog #14 of stage 0 and the tutorial dialogs #31, #29 and #30
    // of stages 4, 6 and 10 come with the dialogs issue; the document has none of them yet.
}

void Application::requestAutoHint()
{
    // The automatic hint costs nothing: the penalty belongs to the button's press.
    if (m_elements.hintButton)
        m_elements.hintButton->showHint();
}

void Application::runPictureEffects(float)
{
    if (!m_pictureFader.picture())
        return;
    // FIXME: the map intro (map labels 81 to 86, the map's sound) and the clue-found effect
    // (the eye spy area's sound, the collected clue dialog's labels) run here once the map
    // and eye spy classes exist.
    if (std::optional<int> command = m_pictureFader.advance())
        executeFaderCommand(*command);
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

void Application::startPendingMenuMusic()
{
    // FIXME: with the screen flow issue, the main-menu music starts here (or waits for
    // the foreground) when it is pending; until then the mark is only cleared.
    m_pendingMenuMusic = false;
}

// ---- Input and the pointer ----

void Application::dispatchInput(const InputEvent& event)
{
    if (m_transition.running())
        return;
    EventTraversal(event).run(&m_scene);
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

// ---- Screen modes and the shell's questions ----

void Application::setFullScreenState(bool fullScreen)
{
    m_fullScreenState = fullScreen;
    if (m_elements.exitFullScreenImage && currentMode != Startup)
        m_elements.exitFullScreenImage->setFlags(FlagRender, fullScreen);
}

void Application::setFullScreenOption(bool fullScreen)
{
    // FIXME: also written to the options file with the options issue.
    m_options.fullScreen = fullScreen;
}

void Application::openDistributorLink()
{
    if (hasDistributorLink())
        openLinkInBrowser(m_distributorLink);
}

void Application::saveProfile()
{
    if (m_profileUse == ProfileUse::None)
        return;
    // FIXME: profiles are written with the player roster issue.
}

void Application::onFocusLost()
{
    // FIXME: pausing the music and the stage comes with the screen flow issue.
    m_hasFocus = false;
}

void Application::onFocusGained()
{
    m_hasFocus = true;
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

Container* Application::screenOfMode(AppMode mode) const
{
    switch (mode) {
    case MainMenu:
        return m_elements.mainMenu;
    case Map:
        return m_elements.map;
    case CardGame:
        return m_elements.levelArea;
    case EyeSpy:
        return m_elements.eyeSpyArea;
    case Startup:
        break;
    }
    return nullptr;
}

void Application::setMode(AppMode mode)
{
    if (mode == currentMode)
        return;
    m_scene.invalidateAll();
    if (Container* old = screenOfMode(currentMode)) {
        old->invalidateSelf();
        hideElement(old);
    }
    if (currentMode == CardGame)
        m_cardMusicRestart = true;
    // The map's play button at an eye spy stage opens the scene, not a board.
    if (mode == CardGame && currentMode == Map && stageKind(m_stage) == StageKind::EyeSpyStage)
        mode = EyeSpy;
    const bool leavingStage = currentMode == CardGame || currentMode == EyeSpy;
    if (mode == MainMenu && leavingStage)
        saveProfile();
    if ((mode == MainMenu || mode == Map) && leavingStage)
        playModeMusic(MainMenu);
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
        refreshHover(screenOfMode(mode));
        break;
    case Startup:
        break;
    }
    m_scene.invalidateAll();
    currentMode = mode;
}

void Application::startScreenFader()
{
    ScreenFader* fader = m_elements.screenFader;
    if (!fader)
        return;
    const bool wasRunning = m_transition.running();
    fader->start(true);
    if (!wasRunning && m_transition.running())
        m_transition.setDelay(ScreenEntryDelay);
}

void Application::enterCardGame()
{
    if (m_cardMusicRestart || m_music.musicMode() != CardGame)
        playModeMusic(CardGame);
    m_cardMusicRestart = false;
    prepareCardScreen(m_elements);
    refreshHover(m_elements.levelButtonBar);
}

void Application::refreshHover(Container* container)
{
    int32_t x = 0;
    int32_t y = 0;
    readMousePosition(x, y);
    refreshHoverAt(container, x, y);
}

// ---- Fades ----

void Application::fadeScreenOut(TransitionCallback callback, void* argument)
{
    m_transition.startScreen(0.0f, 1.0f, callback, argument);
}

void Application::fadeScreenIn(TransitionCallback callback, void* argument)
{
    m_transition.startScreen(1.0f, 0.0f, callback, argument);
}

void Application::fadeScreen(float from, float to, TransitionCallback callback, void* argument)
{
    m_transition.startScreen(from, to, callback, argument);
}

void Application::fadeElementIn(Element* element, uint32_t overlayFlags, TransitionCallback callback,
    void* argument, float speed)
{
    m_transition.startElement(element, 0.0f, 1.0f, overlayFlags, callback, argument, Centring::No, speed);
}

void Application::fadeElementOut(Element* element, uint32_t overlayFlags, TransitionCallback callback,
    void* argument, float speed)
{
    m_transition.startElement(element, 1.0f, 0.0f, overlayFlags, callback, argument, Centring::No, speed);
}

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

void Application::executeCommand(int)
{
    // FIXME: the command table comes with the commands and dialog steps issue.
}

void Application::executeFaderCommand(int command)
{
    switch (command) {
    case FaderCommandCoverScreen:
        if (m_elements.screenFader)
            m_elements.screenFader->setRect(0, 0, 800, 600, Notify::Yes);
        break;
    case FaderCommandCardGame:
        setMode(CardGame);
        break;
    case FaderCommandAdvanceStage:
        advanceStage();
        break;
    case FaderCommandAfterStage:
        afterStage();
        break;
    case FaderCommandMap:
        setMode(Map);
        break;
    case FaderCommandMainMenu:
        setMode(MainMenu);
        break;
    default:
        // FIXME: the other fader commands (stages, the map intro, the clue buttons, the
        // homecoming) come with the commands issue; until then they only clear.
        break;
    }
    if (m_elements.screenFader)
        m_elements.screenFader->setCommand(0);
}

void Application::continueSequence(void* application)
{
    if (application)
        static_cast<Application*>(application)->continueSequence();
}

void Application::continueSequence()
{
    switch (m_stepCode) {
    case StepFrame0On:
        if (m_elements.frames[0])
            m_elements.frames[0]->setFlags(FlagRender, true);
        break;
    case StepFrame4On:
        if (m_elements.frames[4])
            m_elements.frames[4]->setFlags(FlagRender, true);
        break;
    case StepMainMenu:
        setMode(MainMenu);
        break;
    case StepFadeInStudio:
    case StepStudioShown:
    case StepStartupBegun:
    case StepDistributorShown:
    case StepStartupDone:
        runStartupStep(m_stepCode);
        break;
    default:
        // FIXME: the other steps of the dialog sequences come with the commands issue.
        break;
    }
}

void Application::begin()
{
    // The pictures show only through their own fades, so the first frames stay black
    // instead of flashing a picture before the screen has darkened.
    for (Image* picture : m_elements.pictures)
        hideElement(picture);
    m_stepCode = StepStartupBegun;
    m_pendingMenuMusic = false;
    fadeScreenOut(&Application::continueSequence, this);
}

void Application::runStartupStep(int32_t step)
{
    Image* studio = m_elements.pictures[0];
    Image* distributor = m_elements.pictures[1];
    switch (step) {
    case StepStartupBegun:
        if (!distributor) {
            // A document with a single picture still reaches the menu.
            m_stepCode = StepFadeInStudio;
            runStartupStep(m_stepCode);
            return;
        }
        m_transition.setDelay(PictureShowSeconds);
        m_stepCode = StepDistributorShown;
        if (!distributor->texture() || distributor->texture()->width() <= 0) {
            // No distributor's logo beside the program: straight on to the studio.
            m_stepCode = StepFadeInStudio;
            runStartupStep(m_stepCode);
            return;
        }
        distributor->setPosition((800 - distributor->width()) / 2, (600 - distributor->height()) / 2);
        // Shown before the fade, so that it stays on the screen when the fade gives the
        // picture its flags back.
        showElement(distributor);
        m_transition.startElement(distributor, 0.0f, 1.0f, OverlayGrowingHalf,
            &Application::continueSequence, this, Centring::No, PictureFadeSpeed);
        break;
    case StepDistributorShown:
        m_transition.setDelay(PictureShowSeconds);
        if (distributor) {
            m_stepCode = StepFadeInStudio;
            fadeScreenOut(&Application::continueSequence, this);
        }
        break;
    case StepFadeInStudio:
        m_stepCode = StepStudioShown;
        // The distributor's picture has faded to black; it must not show behind the studio's.
        hideElement(distributor);
        if (!studio) {
            runStartupStep(m_stepCode);
            return;
        }
        showElement(studio);
        m_transition.startElement(studio, 0.0f, 1.0f, OverlayGrowingHalf,
            &Application::continueSequence, this, Centring::No, PictureFadeSpeed);
        break;
    case StepStudioShown:
        m_stepCode = StepStartupDone;
        m_transition.setDelay(PictureShowSeconds);
        fadeScreenOut(&Application::continueSequence, this);
        break;
    case StepStartupDone:
        hideElement(studio);
        hideElement(distributor);
        if (m_fullScreenState)
            showElement(m_elements.exitFullScreenImage);
        m_pendingMenuMusic = true;
        if (!m_elements.mainMenu) {
            // FIXME: until the document has a main menu (main menu issue), the game opens on
            // the first card stage instead.
            m_pendingMenuMusic = false;
            loadStage(FirstStage);
            setMode(CardGame);
            break;
        }
        setMode(MainMenu);
        break;
    default:
        break;
    }
}

// ---- Players and volumes ----

void Application::openNewPlayerDialog(bool)
{
    // FIXME: the new player dialog comes with the player roster issue.
}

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
