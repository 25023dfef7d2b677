#pragma once

#include <string>

namespace quillory {

class Surface;

// Clears the whole surface to black and writes `text` in large plain letters in its middle.
// FIXME: a stand-in picture until the scene is drawn from the environment document.
void drawTitleCard(Surface& target, const std::string& text);

}
