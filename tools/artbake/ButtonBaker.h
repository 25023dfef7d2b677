#pragma once

#include "Description.h"
#include "FontLibrary.h"
#include "ImageWriter.h"

#include <string>

namespace quillory {

// The buttons of the card-board screen's button bar, from data/art/screen.txt. A button
// has four pictures: normal (state 0), hover (state 1, also shown in state 3 while the
// pointer is held outside), pushed (state 2) and disabled (state 4). The pictogram and the
// word are part of the picture, so the buttons need no caption.
class ButtonBaker {
public:
    ButtonBaker(const Description& screen, FontLibrary& fonts, ImageWriter& writer);

    bool bakeAll(std::string& fragment);

private:
    enum class Look { Normal, Hover, Pushed, Disabled };
    bool bakeButton(const std::string& section, std::string& fragment);
    void paintButton(Canvas& canvas, const std::string& section, Look look);

    const Description& m_screen;
    FontLibrary& m_fonts;
    ImageWriter& m_writer;
};

}
