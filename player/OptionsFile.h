#pragma once

#include "player/GameOptions.h"

#include <string>

namespace quillory {

class Element;

// The options file "options.kxo" in the save folder: five labels, one per line, read back by
// position (the first to fifth label, depth-first), not by their ids.
class OptionsFile {
public:
    static constexpr const char* FileName = "options.kxo";

    // What reading changed, so the caller can ask the shell for a mode or driver switch.
    struct Loaded {
        bool read { false };
        bool fullScreenSet { false };
        bool hardwareAccelerationSet { false };
    };

    // The file's text for `options`.
    static std::string format(const GameOptions& options);
    // Takes the settings from a read document. A missing label leaves its setting unchanged;
    // a volume caption that is not a number leaves its volume unchanged (it must not mute
    // the game), and volumes are kept within 0 to 100.
    static Loaded apply(Element* document, GameOptions& options);
    // Reads `folder` + "options.kxo"; nothing without a save folder.
    static Loaded load(const std::string& folder, GameOptions& options);
    // Replaces the file atomically; false (old file kept) when it cannot be written or there
    // is no save folder.
    static bool save(const std::string& folder, const GameOptions& options);
};

}
