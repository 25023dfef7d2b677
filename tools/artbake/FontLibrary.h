#pragma once

#include "Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <string>

namespace quillory {

// The FreeType faces of the fonts the pictures use, opened once per file from the font
// folder, together with the cairo font faces made from them.
class FontLibrary {
public:
    explicit FontLibrary(std::string folder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face of `file` (a name in the font folder), or null when it cannot be opened.
    FT_Face face(const std::string& file);
    cairo_font_face_t* cairoFace(const std::string& file);

private:
    std::string m_folder;
    FT_Library m_library { nullptr };
    std::map<std::string, FT_Face> m_faces;
    std::map<std::string, cairo_font_face_t*> m_cairoFaces;
};

// Where a text is anchored horizontally.
enum class TextAnchor { Left, Centre, Right };

namespace paint {

// Adds `text` as a path, its baseline at y, anchored at x; returns its advance width.
double textPath(cairo_t* cr, FontLibrary& fonts, const std::string& file, double size,
    const std::string& text, double x, double y, TextAnchor anchor);

}

}
