#pragma once

#include <string>
#include <string_view>

namespace quillory {

// The rules a player name follows. A name becomes a file name (name + ".kxe" in the save
// folder), so a typed name and a name read from a file pass the same checks before the game
// reads or writes anything under it.
class PlayerName {
public:
    // The longest name whose profile file name ("name.kxe") still fits a file name.
    static constexpr size_t MaximumBytes = 255 - 4;

    // The text without blanks (the space character only) at either end.
    static std::string trim(std::string_view text);
    // True when nothing but blanks is typed.
    static bool isEmpty(std::string_view text);
    // True when the trimmed text can name a profile file: none of \ / : * ? " < > |, no
    // control character, not empty, not "." or "..", short enough.
    static bool isUsable(std::string_view text);
    // True for a name whose profile file would be the player list file itself ("players",
    // compared without case).
    static bool isReserved(std::string_view text);
    // One plain folder name under the same rule (for the distributor's subfolder).
    static bool isPlainFolderName(std::string_view text);
};

}
