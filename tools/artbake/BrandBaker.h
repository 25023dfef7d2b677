#pragma once

#include "Description.h"
#include "FontLibrary.h"
#include "ImageWriter.h"

#include <string>

namespace quillory {

// The window icon "icon.png" (64 x 64 with alpha: a fan of three cards with a quill) and
// the studio splash "splash.jpg" (800 x 600: the studio's name over a twilight bramble
// hedge), from the "icon" and "splash" sections of data/art/screen.txt.
class BrandBaker {
public:
    BrandBaker(const Description& screen, FontLibrary& fonts, ImageWriter& writer);

    bool bake(std::string& fragment);

private:
    bool bakeIcon();
    bool bakeSplash();

    const Description& m_screen;
    FontLibrary& m_fonts;
    ImageWriter& m_writer;
};

}
