#pragma once

#include "player/GameOptions.h"
#include "player/PlayerProfile.h"
#include "player/PlayerSession.h"

#include <string>

namespace quillory {

class Application;
class Dialog;

// The Application's side of the player data: "config.txt", the options file and the
// options dialogs, the roster, the current player's profile and the player dialogs. The
// files and their rules live in player/; this part hands them the environment's elements
// and carries a newly current profile into the game (stage, card design, clock, flags).
class PlayerOperations {
public:
    explicit PlayerOperations(Application& app);

    void computeSaveFolder();
    void loadConfiguration();
    void loadOptions();
    void saveOptions();
    void fillOptionsDialog(Dialog* dialog);
    void applyOptionsDialog(Dialog* dialog);

    bool hasCurrentPlayer() const { return m_players.profile() != nullptr; }
    void saveProfile();
    void loadRoster();
    void saveRoster();
    bool loadProfile(const std::string& fileName);
    void unloadProfile();
    void createPlayer();
    void selectPlayer();
    void deletePlayer();
    void startNewGame();
    // A fresh profile at `stage` that is never written, made current.
    void useThrowAwayProfile(int32_t stage);
    // The map has been seen: its first-visit story is not told again.
    void clearMapFirstVisit();
    // The first card board or eye spy scene has shown its help: not again for this player.
    void clearCardBoardFirstVisit();
    void clearEyeSpyFirstVisit();
    void openNewPlayerDialog(bool fromList);

    // The environment's elements the roster drives, given after a document loads and taken
    // back before it goes.
    void attachElements();
    void forgetElements() { m_players.forgetElements(); }
    // QUILLORY_DEBUG_SAVE_EVERY_FRAME: every frame adds a second of play time and saves the
    // player files, to check that the files stay whole whenever the game is stopped.
    void runFrameHook();

    PlayerSession& players() { return m_players; }
    const PlayerSession& players() const { return m_players; }
    const FirstVisitFlags& firstVisitFlags() const { return m_firstVisitFlags; }
    // No first-visit help is due any more (the replay flag stays).
    void forgetFirstVisits()
    {
        m_firstVisitFlags.map = false;
        m_firstVisitFlags.cardBoard = false;
        m_firstVisitFlags.eyeSpy = false;
    }

    // True when the frame hook writes the player's files on every frame.
    bool savesEveryFrame() const { return m_saveEveryFrame && hasCurrentPlayer(); }

private:
    // The options as the options dialogs show them: the stored ones, with the hardware box
    // off while "-hwoff" holds this run to the plain video path.
    GameOptions optionsAsShown() const;
    // The Application's part of a newly current profile: its stage, flags, design and clock.
    void enterProfile(PlayerProfile& profile);
    int32_t cardDesignCount() const;

    Application& m_app;
    PlayerSession m_players;
    FirstVisitFlags m_firstVisitFlags;
    bool m_saveEveryFrame { false };
};

}
