#pragma once

#include "app/AppMode.h"
#include "app/AutoHintCountdown.h"
#include "app/CardGameAnswers.h"
#include "app/CurrentLevel.h"
#include "app/DarkeningKeeper.h"
#include "app/EnvironmentElements.h"
#include "app/GamePause.h"
#include "app/GameOptions.h"
#include "app/MusicChoice.h"
#include "app/PictureFader.h"
#include "app/PlayerOperations.h"
#include "app/RouteHooks.h"
#include "app/ScreenModes.h"
#include "app/StageFlow.h"
#include "app/StartupPictures.h"
#include "app/Transition.h"
#include "adventure/EyeSpyHost.h"
#include "cards/CardGameHost.h"
#include "platform/InputEvent.h"
#include "platform/Rect.h"
#include "platform/Surface.h"
#include "xui/ApplicationLink.h"
#include "xui/Document.h"
#include "xui/FadeHost.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillory {

class CardSet;
class Cursor;
class Dialog;

// Whether this run reads and writes the player's profile. A content author opening a level
// straight from the command line leaves the players' progress alone.
enum class ProfileUse {
    ReadAndWrite,
    None,
};

// The running game: the scene drawn every frame, the environment document with every screen
// and dialog, the elements the game logic drives, the options, the current screen and the
// fades. The shell drives it once per frame and hands it every input event. The start-up
// pictures, the screen modes, the stage flow and the answers to the card board are parts
// of their own; the numbered commands and steps are tables of handlers on the Application.
class Application : public ApplicationLink, public FadeHost, public CardGameHost, public EyeSpyHost {
public:
    // The speed of dialog fades and of the screen fade until another speed is set.
    static constexpr float DialogFadeSpeed = 0.2f;
    // The environment document used when no other path is stored.
    static constexpr const char* DefaultEnvironment = "envs.kxe";

    Application();
    ~Application() override;

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Finds and makes the save folder; run once by the constructor.
    void computeSaveFolder() { m_playerOperations.computeSaveFolder(); }
    // Reads "config.txt" beside the program; may set pendingScreenMode.
    void loadConfiguration() { m_playerOperations.loadConfiguration(); }
    // Reads the options file; may set pendingScreenMode and pendingVideoDriver.
    void loadOptions() { m_playerOperations.loadOptions(); }
    // Once, after the audio device started: loads the environment document, applies the
    // volumes and makes the fade surfaces.
    void initialise();
    // Starts the start-up pictures, fading in from black.
    void begin() { m_startup.begin(); }

    // Which environment document initialise loads; empty means "envs.kxe".
    void setEnvironmentPath(const std::string& path) { m_environmentPath = path; }
    const std::string& environmentPath() const { return m_environmentPath; }
    // Replaces the environment document by the one at `path` and wires its elements; a
    // missing or broken document leaves every reference null.
    void loadEnvironment(const std::string& path);
    void unloadEnvironment();
    Document* environment() const { return m_environment; }
    const EnvironmentElements& elements() const { return m_elements; }
    // The environment's pointer, taken out of its tree; null without one.
    Cursor* cursor() const { return m_cursor.get(); }
    const Surface& cursorCanvas() const { return m_cursorCanvas; }

    // One frame: the pointer shape, the update pass, the game's timers, then either the
    // invalid areas of the scene or the running fade drawn onto `screen`.
    void update(Surface& screen, float seconds);
    // True when the last update drew on the screen; asking clears it. The shell only shows a
    // new picture when something was drawn.
    bool takeScreenChanged();
    // True when no frame would change anything until the next input: no fade or timer
    // runs and the last frame drew nothing. The shell then waits for input.
    bool isIdle() const;
    // On the card table and the eye spy scene, how long in seconds the frames may be slept
    // through, the frame after the sleep then advancing the game by the whole time: the
    // clock's next second, the automatic hint's time, the scene's idle notice, or
    // Widget::StillForever when only input changes anything. 0 while anything moves, a fade,
    // an end-of-level step or the clue's coming up runs, or the last frame drew; always 0
    // on the other screens, where isIdle decides.
    float stillFor();

    // Offered to the scene, front to back; dropped while a fade runs.
    void dispatchInput(const InputEvent& event);

    // The screen mode the shell has just set.
    void setFullScreenState(bool fullScreen);
    bool fullScreenState() const { return m_fullScreenState; }
    // The player's choice of screen mode, kept in the options file.
    void setFullScreenOption(bool fullScreen);
    bool fullScreenOption() const { return m_options.fullScreen; }
    const GameOptions& options() const { return m_options; }
    GameOptions& options() { return m_options; }
    void setOptions(const GameOptions& options) { m_options = options; }

    // "-hwoff" on the command line: this run uses the plain video path whatever the options
    // say, and the options dialogs show it so.
    void setHardwareOff(bool hardwareOff) { m_hardwareOff = hardwareOff; }
    bool hardwareOff() const { return m_hardwareOff; }

    bool hasDistributorLink() const { return !m_distributorLink.empty(); }
    void setDistributorLink(const std::string& link) { m_distributorLink = link; }
    void openDistributorLink();

    // The options file and the options dialogs (#13, #27, #28).
    void saveOptions() { m_playerOperations.saveOptions(); }
    void fillOptionsDialog(Dialog* dialog) { m_playerOperations.fillOptionsDialog(dialog); }
    void applyOptionsDialog(Dialog* dialog) { m_playerOperations.applyOptionsDialog(dialog); }

    // Whether a player profile is loaded, and saving it.
    bool hasCurrentPlayer() const { return m_playerOperations.hasCurrentPlayer(); }
    void saveProfile() { m_playerOperations.saveProfile(); }
    // The roster and the players' profiles, for the player dialog's commands.
    void loadRoster() { m_playerOperations.loadRoster(); }
    void saveRoster() { m_playerOperations.saveRoster(); }
    bool loadProfile(const std::string& fileName) { return m_playerOperations.loadProfile(fileName); }
    void unloadProfile() { m_playerOperations.unloadProfile(); }
    void createPlayer() { m_playerOperations.createPlayer(); }
    void selectPlayer() { m_playerOperations.selectPlayer(); }
    void deletePlayer() { m_playerOperations.deletePlayer(); }
    void startNewGame() { m_playerOperations.startNewGame(); }
    bool isNameEmpty(const std::string& text) const { return players().isNameEmpty(text); }
    bool isNameFree(const std::string& text) const { return players().isNameFree(text); }
    const PlayerSession& players() const { return m_playerOperations.players(); }
    // The current player's first-visit flags as the screens read them.
    const FirstVisitFlags& firstVisitFlags() const { return m_playerOperations.firstVisitFlags(); }
    void clearMapFirstVisit() { m_playerOperations.clearMapFirstVisit(); }
    void clearCardBoardFirstVisit() { m_playerOperations.clearCardBoardFirstVisit(); }
    void clearEyeSpyFirstVisit() { m_playerOperations.clearEyeSpyFirstVisit(); }
    // Whether the player list was opened from the main menu (its player button) rather than
    // by the game asking for a first player's name.
    bool playerListFromMainMenu() const { return m_playerListFromMainMenu; }
    void setPlayerListFromMainMenu(bool fromMainMenu) { m_playerListFromMainMenu = fromMainMenu; }
    // The eye spy found list of the current player, kept with the profile.
    const std::vector<std::string>& foundList() const { return players().foundList(); }
    void setFoundList(const std::vector<std::string>& list) { m_playerOperations.players().setFoundList(list); }
    void setProfileUse(ProfileUse use) { m_profileUse = use; }
    // No first-visit help is due for the rest of the run: a content author's look at a level
    // shows it as it plays.
    void skipFirstVisitHelp() { m_playerOperations.forgetFirstVisits(); }
    ProfileUse profileUse() const { return m_profileUse; }

    // The program goes to the background or comes back: a running stage pauses, the music
    // pauses and resumes.
    void onFocusLost() { m_pause.onFocusLost(); }
    void onFocusGained() { m_pause.onFocusGained(); }
    // The main menu buttons of the card-game and eye spy menus, the pause buttons and the
    // unpause hot spots.
    void askToLeave() { m_pause.askToLeave(); }
    void pauseGame(bool paused) { m_pause.pauseGame(paused); }
    void resumeGame() { m_pause.resumeGame(); }
    const GamePause& gamePause() const { return m_pause; }

    // Where the exit-full-screen image and the distributor logo lie on the canvas; nothing
    // or an empty rectangle when there is no such element.
    std::optional<Rect> exitFullScreenImageRect() const;
    Rect distributorLogoRect() const;

    // Fades of the whole screen: to black (0 to 1) and from black (1 to 0).
    void fadeScreenOut(TransitionCallback callback, void* argument) override
    {
        m_transition.startScreen(0.0f, 1.0f, callback, argument);
    }
    void fadeScreenIn(TransitionCallback callback, void* argument) override
    {
        m_transition.startScreen(1.0f, 0.0f, callback, argument);
    }
    // Any other pair of ends, for the steps that darken from part way.
    void fadeScreen(float from, float to, TransitionCallback callback, void* argument)
    {
        m_transition.startScreen(from, to, callback, argument);
    }
    // An element faded in (0 to 1) or out (1 to 0) over the scene, staying where it is.
    void fadeElementIn(Element* element, uint32_t overlayFlags, TransitionCallback callback,
        void* argument, float speed)
    {
        m_transition.startElement(element, 0.0f, 1.0f, overlayFlags, callback, argument, Centring::No, speed);
    }
    void fadeElementOut(Element* element, uint32_t overlayFlags, TransitionCallback callback,
        void* argument, float speed)
    {
        m_transition.startElement(element, 1.0f, 0.0f, overlayFlags, callback, argument, Centring::No, speed);
    }
    // The dialog is told, then its content fades in or out at the dialog speed. Nothing for
    // a null dialog or one without content.
    void showDialog(Dialog* dialog, uint32_t overlayFlags, TransitionCallback callback, void* argument);
    void hideDialog(Dialog* dialog, uint32_t overlayFlags, TransitionCallback callback, void* argument);
    Transition& transition() { return m_transition; }
    const Transition& transition() const { return m_transition; }
    Document& scene() { return m_scene; }

    // Chooses the pointer shape for what is under the pointer.
    void updateCursorShape();
    // The same for a given pointer position.
    void updateCursorShapeAt(int32_t x, int32_t y);

    // Shows the screen of `mode` and hides the one of the current mode.
    void setMode(AppMode mode) { m_modes.setMode(mode); }
    // Marks each enabled button among the container's children that lies under the pointer
    // as hovered, so a screen that fades in under a resting pointer shows it at once.
    void refreshHover(Container* container);

    // The current stage, 0 to 74, or 75 after the homecoming.
    int32_t stage() const { return m_stageFlow.stage(); }
    // Unloads the level being played and loads the one of `stage`, dressed in its chapter's
    // look, into the card board; the stage becomes current.
    void loadStage(int32_t stage) { m_stageFlow.loadStage(stage); }
    // On to the next stage, with the score and the clock back at 0.
    void advanceStage() { m_stageFlow.advanceStage(); }
    // The current level again from its opening, with the score and the clock at 0.
    void restartLevel() { m_stageFlow.restartLevel(); }
    // The board is cleared or the eye spy scene is done: the stage-complete dialog.
    void showStageComplete() { m_stageFlow.showStageComplete(); }
    // The stage-complete dialog was closed: on to the map.
    void afterStage() { m_stageFlow.afterStage(); }
    // Opens card level `level` (1 to 63) straight on the card board with its opening, for
    // content authors; false, with nothing changed, for any other number.
    bool openCardLevel(int32_t level) { return m_stageFlow.openCardLevel(level); }
    // Starts stage `stage` (0 to 75) of the route with a fresh profile that is never
    // written: its card board, its eye spy scene or, at 75, the homecoming. False, with
    // nothing changed, for any other number.
    bool openRouteStage(int32_t stage);
    const CurrentLevel& currentLevel() const { return m_stageFlow.currentLevel(); }
    // The chosen card design: the n-th card set of the environment document.
    void setCardSetNumber(int32_t number) { m_cardSetNumber = number; }
    int32_t cardSetNumber() const { return m_cardSetNumber; }
    CardSet* chosenCardSet() const;

    // The music of a screen: the menu's for the main menu and the map, the eye spy scene's,
    // and the two card-game tracks taking turns.
    void playModeMusic(AppMode mode);
    void stopMusic();
    // The last mode whose music was started; 0 before any.
    int32_t musicMode() const { return m_music.musicMode(); }

    // The numbered commands of buttons, faders and dialog steps.
    void executeCommand(int command) override;
    void executeFaderCommand(int command) override;
    // Runs the step the step code names; the callback of most fades.
    void continueSequence();
    static void continueSequence(void* application);
    void setStepCode(int32_t code) { m_stepCode = code; }
    int32_t stepCode() const { return m_stepCode; }

    void openNewPlayerDialog(bool fromList) override { m_playerOperations.openNewPlayerDialog(fromList); }

    // The stored volumes sent to the audio library; the previews send a slider's value
    // without storing it.
    void applyMusicVolume();
    void applySoundVolume();
    void previewMusicVolume(int volume) override;
    void previewSoundVolume(int volume) override;
    int32_t currentStage() const override { return m_stageFlow.stage(); }

    // What the card board asks of the Application.
    void resetAutoHintCountdown() override;
    void disablePlay() override { m_answers.disablePlay(); }
    void completeLevel() override { m_answers.completeLevel(); }
    void showUseSpecialCardMessage() override { m_answers.showUseSpecialCardMessage(); }
    void showNoMoreMatchesMessage() override { m_answers.showNoMoreMatchesMessage(); }
    void showSingleCardMessage() override { m_answers.showSingleCardMessage(); }
    void startShuffleSequence() override { m_answers.startShuffleSequence(); }
    // A card board level begins or starts again: the automatic hint counts from the full
    // period and the use-a-special-card message may be shown once more.
    void onLevelStarted() override { m_answers.onLevelStarted(); }

    // What the eye spy area asks of the Application: the idle notice. (The scene-finished
    // notice is the fader command 151.)
    void onEyeSpyIdle() override;
    // The end of a level: set by the level-complete sequence until the undo box's pause has
    // run out and the end messages start fading.
    bool endOfLevel() const { return m_answers.endOfLevel(); }
    // Waiting for the end messages to finish fading before the stage-complete dialog.
    bool waitingForEndMessages() const { return m_answers.waitingForEndMessages(); }
    bool useSpecialCardMessageArmed() const { return m_answers.useSpecialCardMessageArmed(); }

    AutoHintCountdown& autoHint() { return m_autoHint; }
    PictureFader& pictureFader() { return m_pictureFader; }
    bool pendingMenuMusic() const { return m_pendingMenuMusic; }
    // Set when the start-up pictures hand over to the main menu, whose music then waits
    // for the first fade.
    void setPendingMenuMusic(bool pending) { m_pendingMenuMusic = pending; }
    StartupPictures& startupPictures() { return m_startup; }
    StageFlow& stageFlow() { return m_stageFlow; }
    RouteHooks& routeHooks() { return m_routeHooks; }
    ScreenModes& screenModes() { return m_modes; }
    CardGameAnswers& cardGameAnswers() { return m_answers; }

    AppMode currentMode { Startup };
    // 0 nothing asked, 1 the accelerated video path, 2 the plain one.
    int32_t pendingVideoDriver { 0 };
    // 0 nothing asked, 1 full screen, 2 a window; taken by the shell at the next frame.
    int32_t pendingScreenMode { 0 };
    bool quitRequested { false };

private:
    void wireEnvironment();
    void takeCursor();
    void runGameHooks(float seconds);
    void runPictureEffects(float seconds);
    void renderInvalidAreas(Surface& screen);
    void requestAutoHint();
    void wireCardBoard();
    void wireLevelArea();
    void wireEyeSpyArea();
    // The eye spy area keeps the found list while a scene is played; each press may add
    // to it, and the player's profile takes it over at once.
    void takeFoundList();

    Document m_scene;
    Document* m_environment { nullptr };
    std::string m_environmentPath;
    EnvironmentElements m_elements;
    std::unique_ptr<Cursor> m_cursor;
    Surface m_cursorCanvas;
    Transition m_transition;
    DarkeningKeeper m_darkeningKeeper;

    GameOptions m_options;
    bool m_fullScreenState { false };
    bool m_hardwareOff { false };
    std::string m_distributorLink;
    // The stage flow holds the stage and the level being played.
    StageFlow m_stageFlow { *this };
    int32_t m_cardSetNumber { 0 };
    ProfileUse m_profileUse { ProfileUse::ReadAndWrite };
    PlayerOperations m_playerOperations { *this };
    MusicChoice m_music;
    int32_t m_stepCode { 0 };
    AutoHintCountdown m_autoHint;
    PictureFader m_pictureFader;
    bool m_pendingMenuMusic { true };
    StartupPictures m_startup { *this };
    CardGameAnswers m_answers { *this };
    ScreenModes m_modes { *this };
    RouteHooks m_routeHooks { *this };
    GamePause m_pause { *this };
    bool m_playerListFromMainMenu { false };
    bool m_screenChanged { false };
    bool m_drewLastFrame { false };
};

}
