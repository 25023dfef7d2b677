#pragma once

#include "player/PlayerRoster.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quillory {

class Container;
class Dialog;
class Document;
class EditBox;
class ListBox;
class PlayerProfile;

// The environment's elements that the player operations change; any may be missing.
struct PlayerElements {
    ListBox* playerList { nullptr };
    EditBox* playerNameBox { nullptr };
    Container* map { nullptr };
    Dialog* collectedClueDialog { nullptr };
};

// The roster, the current player's profile and their files in the save folder. What the
// game does on top (loading the stage's level, the card design, the clock) stays with the
// Application: each operation that changes the current profile returns it.
//
// Files are only written into the save folder; without one nothing is written (and nothing
// deleted), so the game never writes into one place and reads back from another.
class PlayerSession {
public:
    static constexpr const char* NewPlayerRow = "Click to Create a New Player";

    PlayerSession();
    ~PlayerSession();
    PlayerSession(const PlayerSession&) = delete;
    PlayerSession& operator=(const PlayerSession&) = delete;

    void setSaveFolder(const std::string& folder) { m_saveFolder = folder; }
    const std::string& saveFolder() const { return m_saveFolder; }
    // Where player files are read: the save folder, or the program's own folder without one.
    std::string readFolder() const;
    void setReadFolderWithoutSaveFolder(const std::string& folder) { m_fallbackReadFolder = folder; }

    // The environment's elements; `forgetElements` takes the profile off the map first, so
    // the map never destroys it.
    void setElements(const PlayerElements& elements) { m_elements = elements; }
    void forgetElements();

    const PlayerRoster& roster() const { return m_roster; }
    PlayerProfile* profile() const { return m_profile; }
    // The profile's file name in the save folder ("name.kxe"); empty without a profile.
    const std::string& profileFileName() const { return m_profileFile; }
    const std::vector<std::string>& foundList() const { return m_foundList; }
    void setFoundList(const std::vector<std::string>& list) { m_foundList = list; }

    // Reads the player list file, fills the list box and loads the default player.
    // `designCount` is the number of card designs (a profile's design beyond them becomes 0).
    PlayerProfile* loadRoster(int designCount);
    bool saveRoster() const;
    // Reads a profile file of the read folder; null (no current profile) when it cannot be
    // read, holds no profile or `fileName` is not a plain file name.
    PlayerProfile* loadProfile(const std::string& fileName, int designCount);
    // Writes the current profile to the file it was read from or created as, with
    // `boardSeconds` as its card board time; false when nothing was written.
    bool saveProfile(float boardSeconds) const;
    void unloadProfile();

    bool isNameEmpty(const std::string& text) const;
    bool isNameFree(const std::string& text) const;
    // A new default player named by the trimmed text, with a fresh profile, saved at once;
    // null (nothing changed) for a name that is empty, taken or cannot name a file.
    PlayerProfile* createPlayer(const std::string& typedText);
    // A fresh profile at `stage` with the clues of the eye spy stages before it and no
    // first visits left, which is never written: for runs that start somewhere on the route.
    PlayerProfile* useThrowAwayProfile(int32_t stage);
    // The clues a player holds on reaching `stage`: one per eye spy stage before it.
    static int32_t cluesBeforeStage(int32_t stage);

    enum class Selection {
        // The first row ("Click to Create a New Player"): the dialog asks for a name.
        NewPlayerRow,
        // The row's player is the default now and its profile is loaded (when readable).
        Player,
    };
    Selection selectPlayer(int designCount);
    // Deletes the selected row's player and profile file; the current profile is unloaded
    // when it is that player's.
    void deletePlayer();
    // The route again after the homecoming: stage 0, no clues or score, the map intro again.
    void startNewGame();

    // Clue pictures 1 to `clues` of the collected clue dialog shown, the rest up to 12 hidden.
    void showCluePictures(int clues) const;
    // Hides the map's 75 path dots.
    void hidePathDots() const;

private:
    bool mayWrite() const { return !m_saveFolder.empty(); }
    void attachToMap();
    void takeOffMap();

    std::string m_saveFolder;
    std::string m_fallbackReadFolder;
    PlayerElements m_elements;
    PlayerRoster m_roster;
    // The document the profile was read from (it keeps the profile's font), or null.
    std::unique_ptr<Document> m_profileDocument;
    // The profile while it belongs neither to its document nor to the map.
    std::unique_ptr<PlayerProfile> m_ownedProfile;
    PlayerProfile* m_profile { nullptr };
    std::string m_profileFile;
    std::vector<std::string> m_foundList;
};

}
