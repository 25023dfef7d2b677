#pragma once

#include "Description.h"
#include "FontLibrary.h"
#include "ImageWriter.h"

#include <string>

namespace quillory {

// Bakes the bitmap fonts of data/art/fonts.txt: one horizontal strip per font holding the
// 94 glyphs "!" to "~" side by side, each followed by one blank column, so that the game's
// glyph scan (a column is blank when every alpha is 4 or less) finds exactly 94 glyphs.
// Columns inside a glyph cell that hold no ink (the gap in '"', the side bearings) carry one
// nearly invisible pixel of alpha 6, which keeps the cell in one piece and gives every glyph
// its full advance. Appends the texture, font and kerning declarations to `fragment`.
class FontBaker {
public:
    FontBaker(const Description& fonts, FontLibrary& library, ImageWriter& writer);

    bool bakeAll(std::string& fragment);

private:
    bool bakeFont(const std::string& section, std::string& fragment);

    const Description& m_fonts;
    FontLibrary& m_library;
    ImageWriter& m_writer;
};

// The number of glyphs the game's scan finds in a strip (the rule of its Font class).
int countScannedGlyphs(cairo_surface_t* strip);

}
