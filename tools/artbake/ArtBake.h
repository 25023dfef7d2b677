#pragma once

#include <string>

namespace quillory {

// Bakes every picture described in `dataFolder` (data/art) into `outputFolder`, which is
// created when missing. Returns false when any picture could not be made or written.
bool bakeArt(const std::string& dataFolder, const std::string& outputFolder);

// Draws one sheet showing every card design's cards as the game composes them (all values
// and suits, the specials and their frames, the plates), read from a baked `packFolder`.
bool writeContactSheet(const std::string& dataFolder, const std::string& packFolder, const std::string& output);

}
