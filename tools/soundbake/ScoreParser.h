#pragma once

#include "Score.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillory {

// Reads the note-file format described in data/music/README.md. A file with a fault gives
// no score and a message naming the line, so that a typing slip in a composition stops the
// bake with a clear reason instead of baking a wrong piece.
std::optional<MusicScore> parseScore(std::string_view text, std::string& error);

}
