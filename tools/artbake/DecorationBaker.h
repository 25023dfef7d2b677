#pragma once

#include "Description.h"
#include "FontLibrary.h"
#include "ImageWriter.h"

#include <string>

namespace quillory {

// The level area's decorations from the "panel.*" sections of data/art/screen.txt: the
// wooden button bar along the bottom of the card screen, the framed wells behind the
// score, clock, level number and matches count, and the pause panel. Each panel is a
// rounded board with a brass trim; a "title" is engraved into it when given.
class DecorationBaker {
public:
    DecorationBaker(const Description& screen, FontLibrary& fonts, ImageWriter& writer);

    bool bakeAll(std::string& fragment);

private:
    bool bakePanel(const std::string& section, std::string& fragment);

    const Description& m_screen;
    FontLibrary& m_fonts;
    ImageWriter& m_writer;
};

}
