/*
 * Opens font files on first use and keeps them until the library object is destroyed, so callers
 * borrow the returned faces and must not free them. Each cairo face is built on the FreeType face
 * of the same file, and text paths are built on the cairo face.
 */
#include "FontLibrary.h"

#include <cstdio>

namespace quillory {

FontLibrary::FontLibrary(std::string folder)
    : m_folder(std::move(folder))
{
    // A null library makes each later request for a face fail with a message.
    if (FT_Init_FreeType(&m_library) != 0)
        m_library = nullptr;
}

FontLibrary::~FontLibrary()
{
    // Cairo faces refer to FreeType faces, so they go first and the library last.
    for (auto& entry : m_cairoFaces)
        cairo_font_face_destroy(entry.second);
    for (auto& entry : m_faces)
        FT_Done_Face(entry.second);
    if (m_library)
        FT_Done_FreeType(m_library);
}

FT_Face FontLibrary::face(const std::string& file)
{
    auto found = m_faces.find(file);
    if (found != m_faces.end())
        return found->second;
    FT_Face face = nullptr;
    std::string path = m_folder + "/" + file;
    // Failures are not cached; another request tries again.
    if (!m_library || FT_New_Face(m_library, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "quillory-bake-art: cannot open font %s\n", path.c_str());
        return nullptr;
    }
    m_faces[file] = face;
    return face;
}

cairo_font_face_t* FontLibrary::cairoFace(const std::string& file)
{
    auto found = m_cairoFaces.find(file);
    if (found != m_cairoFaces.end())
        return found->second;
    FT_Face ft = face(file);
    if (!ft)
        return nullptr;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    m_cairoFaces[file] = face;
    return face;
}

namespace paint {

double textPath(cairo_t* cr, FontLibrary& fonts, const std::string& file, double size,
    const std::string& text, double x, double y, TextAnchor anchor)
{
    cairo_font_face_t* face = fonts.cairoFace(file);
    if (!face)
        return 0;
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    // An advance of 40 centred on x = 100 starts at 80.
    cairo_text_extents(cr, text.c_str(), &extents);
    double start = x;
    if (anchor == TextAnchor::Centre)
        start = x - extents.x_advance / 2;
    else if (anchor == TextAnchor::Right)
        start = x - extents.x_advance;
    cairo_move_to(cr, start, y);
    cairo_text_path(cr, text.c_str());
    return extents.x_advance;
}

}

}
