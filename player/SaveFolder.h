#pragma once

#include <string>

namespace quillory {

// Where the game keeps what it writes: the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share) + "Brambleway/Quillory/", each level created when missing. An empty save
// folder means none could be found or made; the game then writes nothing at all, so it can
// never write into one folder and read back from another.
class SaveFolder {
public:
    static constexpr const char* MakerFolder = "Brambleway";
    static constexpr const char* GameFolder = "Quillory";

    // The save folder from the two environment values (null when unset), with a trailing
    // "/"; empty when neither names an absolute folder or the folders cannot be made.
    // XDG_DATA_HOME counts only when it is an absolute path.
    static std::string compute(const char* xdgDataHome, const char* home);
    // The same from this process's environment.
    static std::string computeFromEnvironment();
    // Adds the distributor's subfolder: only a plain folder name (the player name rule) is
    // taken, and only below a save folder that exists; otherwise `folder` stays as it is.
    static void addDistributorFolder(std::string& folder, const std::string& name);
    // Creates `path` and every missing folder above it; true when it is a folder afterwards.
    static bool makeFolders(const std::string& path);
};

}
