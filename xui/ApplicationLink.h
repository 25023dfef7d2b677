#pragma once

#include <cstdint>

namespace quillory {

class Widget;

// What the framework's widgets ask of the Application that owns them. The Application
// implements it and hands itself to the edit box, the list box and the volume sliders of
// the dialogs it prepares; widgets without one do nothing.
class ApplicationLink {
public:
    virtual ~ApplicationLink() = default;

    // Runs one of the numbered application commands (Return in the player name box sends 1).
    virtual void executeCommand(int command) = 0;
    // The player list box's first row ("Click to Create a New Player") was chosen.
    virtual void openNewPlayerDialog(bool fromList) = 0;
    // What the command buttons ask besides a numbered command. Nothing by default.
    // The main menu buttons of the card-game menu and the eye spy menu: ask whether to leave.
    virtual void askToLeave() {}
    // The pause button pauses the game (true) before it pauses the music.
    virtual void pauseGame(bool paused) { (void)paused; }
    virtual void pauseMusic() {}
    // The unpause hot spot goes back to the game.
    virtual void resumeGame() {}
    // The quit button asks the main loop to end.
    virtual void requestQuit() {}
    // Pass a volume (0 to 100) to the audio library while a slider is dragged, without
    // storing it as the option.
    virtual void previewMusicVolume(int volume) = 0;
    virtual void previewSoundVolume(int volume) = 0;
    // The stage being played, 0 to 74 (75 once the route is finished).
    virtual int32_t currentStage() const = 0;
    // Sets each button directly inside `container` to hover or normal by where the pointer
    // is now, for a panel that has just appeared under it or gone. Nothing by default.
    virtual void refreshHover(Widget* container) { (void)container; }
};

}
