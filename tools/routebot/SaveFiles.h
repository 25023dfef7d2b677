#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillory::routebot {

// The player files of a save folder, read as the text they are, independently of the game's
// own loader: the bot checks what was written, not what the game reads back.
struct RosterEntry {
    std::string name;
    bool isDefault { false };
};

struct LevelRecord {
    long score { 0 };
    double seconds { 0.0 };
};

struct SavedProfile {
    int stage { 0 };
    int clues { 0 };
    long score { 0 };
    std::string username;
    double time { 0.0 };
    double boardTime { 0.0 };
    long bestScore { 0 };
    bool firstTimeMap { false };
    bool firstTimeCardBoard { false };
    bool firstTimeEyeSpy { false };
    bool isGameReplayed { false };
    std::vector<LevelRecord> records;
    std::vector<std::string> found;
};

class SaveFiles {
public:
    // The save folder below the XDG data folder the game was given.
    explicit SaveFiles(const std::string& dataHome);

    const std::string& folder() const { return m_folder; }
    std::string rosterPath() const { return m_folder + "players.kxe"; }
    std::string profilePath(const std::string& name) const { return m_folder + name + ".kxe"; }

    // Nothing when the file is missing or does not have the layout the game writes; the
    // reason is in `problem`.
    std::optional<std::vector<RosterEntry>> roster(std::string& problem) const;
    std::optional<SavedProfile> profile(const std::string& name, std::string& problem) const;
    // The file's bytes; nothing when it cannot be read.
    static std::optional<std::string> contents(const std::string& path);
    bool exists(const std::string& path) const;

private:
    std::string m_folder;
};

}
