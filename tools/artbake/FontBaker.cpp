/*
 * Turns each "font." section of the description into a strip picture plus the XML lines that
 * declare it. For one section the path is: read the style, draw the 94 glyphs on separate work
 * canvases, measure a cell for each, copy the cells into one strip, repair the strip's pixels so
 * that it scans correctly, count the glyphs as a check, and write the picture. The declarations
 * are appended after the picture is written, so a font that fails adds nothing to the fragment.
 * FreeType and cairo share one face object, which is why its size is set again at several points.
 */
#include "FontBaker.h"

#include "XmlText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace quillory {

namespace {

// The space (32) is left out because it has no ink to scan; its width goes into the font
// declaration instead.
constexpr int FirstGlyph = 33;
constexpr int LastGlyph = 126;
// The alpha of the bridging pixel: above the scan's blank threshold of 4, invisible on screen.
constexpr uint32_t BridgeAlpha = 6;

// Rows are `stride` bytes apart, so the offset is taken in bytes before the cast to 32-bit pixels.
// Alpha is the top byte of the word.
uint32_t alphaAt(const uint8_t* data, int stride, int x, int y)
{
    return reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x] >> 24;
}

// Reads the pixels directly, so the caller must have flushed pending drawing on the surface first.
// It stops at the first row whose alpha exceeds 4.
bool columnBlank(cairo_surface_t* surface, int x)
{
    const uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int height = cairo_image_surface_get_height(surface);
    for (int y = 0; y < height; ++y)
        if (alphaAt(data, stride, x, y) > 4)
            return false;
    return true;
}

// The style values of one section, with lengths in pixels. A shadow alpha of 0 turns the shadow
// off, and an outline width of 0 turns the outline off.
struct FontStyle {
    std::string file;
    double size { 16 };
    Colour top;
    Colour bottom;
    Colour outline;
    double outlineWidth { 0 };
    Colour shadow;
    double shadowDx { 0 };
    double shadowDy { 0 };
    int shadowBlur { 0 };
    double cellScale { 1 };
};

// Draws one glyph of the face, its origin at (x, baseline), with shadow, outline and fill.
void drawGlyph(Canvas& canvas, cairo_font_face_t* face, const FontStyle& style, unsigned long index,
    double x, double baseline, double ascent)
{
    cairo_t* cr = canvas.cr();
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, style.size);
    cairo_glyph_t glyph { index, x, baseline };
    // The shadow gets a canvas of its own so that the blur softens the shadow alone and not what
    // is already on the work canvas.
    if (style.shadow.a > 0) {
        Canvas shadow(canvas.width(), canvas.height());
        cairo_set_font_face(shadow.cr(), face);
        cairo_set_font_size(shadow.cr(), style.size);
        cairo_glyph_t moved { index, x + style.shadowDx, baseline + style.shadowDy };
        cairo_glyph_path(shadow.cr(), &moved, 1);
        paint::colour(shadow.cr(), style.shadow);
        cairo_fill_preserve(shadow.cr());
        if (style.outlineWidth > 0) {
            // A stroke is centred on the path, so half of it falls inside the letter. Doubling the
            // width leaves the full outlineWidth visible outside.
            cairo_set_line_width(shadow.cr(), style.outlineWidth * 2);
            cairo_set_line_join(shadow.cr(), CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(shadow.cr());
        }
        cairo_new_path(shadow.cr());
        shadow.blur(style.shadowBlur);
        canvas.draw(shadow, 0, 0);
    }
    // The outline is stroked first and the fill laid over it, which hides the stroke's inner half
    // and keeps the letter's stems at their full thickness.
    cairo_glyph_path(cr, &glyph, 1);
    if (style.outlineWidth > 0) {
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        paint::colour(cr, style.outline);
        cairo_stroke_preserve(cr);
    }
    paint::verticalGradient(cr, baseline - ascent, baseline, style.top, style.bottom);
    cairo_fill(cr);
}

}

// Counts the steps from a blank column to an inked one. Two cells that touch count as one glyph,
// and a gap inside a cell makes one glyph count as two.
int countScannedGlyphs(cairo_surface_t* strip)
{
    cairo_surface_flush(strip);
    int width = cairo_image_surface_get_width(strip);
    int glyphs = 0;
    bool inside = false;
    for (int x = 0; x < width; ++x) {
        bool blank = columnBlank(strip, x);
        if (!blank && !inside)
            ++glyphs;
        inside = !blank;
    }
    return glyphs;
}

FontBaker::FontBaker(const Description& fonts, FontLibrary& library, ImageWriter& writer)
    : m_fonts(fonts)
    , m_library(library)
    , m_writer(writer)
{
}

bool FontBaker::bakeAll(std::string& fragment)
{
    bool ok = true;
    // The call stands before `&& ok`, so after one font fails the remaining ones are still baked
    // and report their own errors.
    for (const auto& section : m_fonts.sectionsWithPrefix("font."))
        ok = bakeFont(section, fragment) && ok;
    return ok;
}

bool FontBaker::bakeFont(const std::string& section, std::string& fragment)
{
    FontStyle style;
    style.file = m_fonts.text(section, "file", "DejaVuSans.ttf");
    style.size = m_fonts.number(section, "size", 16);
    style.top = m_fonts.colour(section, "top", { 1, 1, 1, 1 });
    style.bottom = m_fonts.colour(section, "bottom", style.top);
    style.outline = m_fonts.colour(section, "outline", { 0, 0, 0, 1 });
    style.outlineWidth = m_fonts.number(section, "outline_width", 0);
    style.shadow = m_fonts.colour(section, "shadow", { 0, 0, 0, 0 });
    style.shadowDx = m_fonts.number(section, "shadow_dx", 0);
    style.shadowDy = m_fonts.number(section, "shadow_dy", 0);
    style.shadowBlur = m_fonts.integer(section, "shadow_blur", 0);
    style.cellScale = std::max(1.0, m_fonts.number(section, "cell_scale", 1));
    // The default id is the section name without the five characters of "font.", so "font.title"
    // becomes "title".
    std::string id = m_fonts.text(section, "id", section.substr(5));
    double spacing = m_fonts.number(section, "spacing", 1);

    FT_Face face = m_library.face(style.file);
    cairo_font_face_t* cairoFace = m_library.cairoFace(style.file);
    if (!face || !cairoFace)
        return false;
    // FreeType takes sizes in 1/64 units, and at 72 dpi a point is one pixel: size 16 is passed as
    // 1024. The metrics come back in the same units, hence the divisions by 64.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(style.size * 64), 72, 72);

    double ascent = face->size->metrics.ascender / 64.0;
    double descent = -face->size->metrics.descender / 64.0;
    // Room for the outline and the blur plus a spare pixel: an outline of 1 and a blur of 2 give
    // ceil(3.4) + 1 = 5.
    int pad = static_cast<int>(std::ceil(style.outlineWidth + style.shadowBlur * 1.2)) + 1;
    int shadowReach = static_cast<int>(std::ceil(std::max(style.shadowDx, style.shadowDy)));
    int baseline = pad + static_cast<int>(std::ceil(ascent));
    int height = baseline + static_cast<int>(std::ceil(descent)) + pad + std::max(0, shadowReach);

    // Each glyph is drawn into a work canvas; its cell is the advance widened to its ink.
    struct Cell {
        int from { 0 };
        int width { 0 };
    };
    std::vector<std::unique_ptr<Canvas>> works;
    std::vector<Cell> cells;
    // Starts at 1 and grows by each cell's width plus its separator, so the last separator column
    // still lies inside the strip.
    int stripWidth = 1;
    for (int code = FirstGlyph; code <= LastGlyph; ++code) {
        unsigned long index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
        // Cairo shares the face and may change its size while drawing, so the size is set
        // and the metrics read before each glyph is drawn.
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(style.size * 64), 72, 72);
        double advance = 0;
        double bearing = 0;
        double inkWidth = 0;
        // When a glyph fails to load, its metrics stay 0. Without an outline its cell is then 0
        // wide, and the glyph count below comes out one short.
        if (FT_Load_Glyph(face, static_cast<FT_UInt>(index), FT_LOAD_NO_HINTING) == 0) {
            advance = face->glyph->advance.x / 64.0;
            bearing = face->glyph->metrics.horiBearingX / 64.0;
            inkWidth = face->glyph->metrics.width / 64.0;
        }
        // Twice the padding leaves space left of the origin for outline, blur and letters that
        // reach back past their origin.
        int origin = pad * 2;
        auto work = std::make_unique<Canvas>(static_cast<int>(advance * style.cellScale) + origin * 3 + shadowReach + 4, height);
        drawGlyph(*work, cairoFace, style, index, origin, baseline, ascent);
        cairo_surface_flush(work->surface());
        // The cell spans the glyph's advance, widened only where the letter's own outline
        // reaches past it, and by half the outline at each side: the game puts cells edge
        // to edge, so a wider cell (the soft shadow's whole reach) would space the letters
        // apart. The faint shadow tail beyond the cell is cut off.
        int allowance = static_cast<int>(std::lround(style.outlineWidth * 0.5 - 0.25));
        // A negative bearing moves the left edge out to whole pixels: -1.3 becomes -2. The
        // allowance is half the outline with a lean towards rounding down, so widths of 1, 2 and 3
        // give 0, 1 and 1.
        int from = origin + static_cast<int>(std::floor(std::min(0.0, bearing))) - allowance;
        // With an advance of 9.2, a bearing of 0.5, ink 9 wide and an outline of 1, the ink side
        // wins: ceil(10.5) puts the edge 11 pixels from the origin.
        int to = origin
            + static_cast<int>(std::ceil(std::max(advance * style.cellScale, bearing + inkWidth + style.outlineWidth)))
            + allowance;
        cells.push_back({ from, to - from });
        stripWidth += to - from + 1;
        works.push_back(std::move(work));
    }

    Canvas strip(stripWidth, height);
    cairo_surface_flush(strip.surface());
    int x = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The clip limits the copy to this cell, and the shift by `from` puts the cell's first
        // column at x. Without the clip, the rest of the work canvas would spill over the
        // neighbours.
        cairo_save(strip.cr());
        cairo_rectangle(strip.cr(), x, 0, cells[i].width, height);
        cairo_clip(strip.cr());
        strip.draw(*works[i], x - cells[i].from, 0);
        cairo_restore(strip.cr());
        // The pixels are edited directly from here on: cairo must finish its drawing first, and
        // mark_dirty afterwards tells it that they changed.
        cairo_surface_flush(strip.surface());
        uint8_t* data = cairo_image_surface_get_data(strip.surface());
        int stride = cairo_image_surface_get_stride(strip.surface());
        for (int c = x; c < x + cells[i].width; ++c) {
            if (!columnBlank(strip.surface(), c))
                continue;
            // Premultiplied black at alpha 6: the bridge pixel sits on the baseline row.
            reinterpret_cast<uint32_t*>(data + static_cast<size_t>(baseline) * stride)[c] = BridgeAlpha << 24;
        }
        // Clear the separator column (the blur of a neighbour may have reached it).
        int separator = x + cells[i].width;
        for (int y = 0; y < height; ++y)
            reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride)[separator] = 0;
        cairo_surface_mark_dirty(strip.surface());
        x += cells[i].width + 1;
    }

    // The strip carries no cell positions, so one merged or split glyph would shift all the
    // characters after it. Such a strip is rejected before it is written.
    int found = countScannedGlyphs(strip.surface());
    if (found != LastGlyph - FirstGlyph + 1) {
        std::fprintf(stderr, "quillory-bake-art: font %s scans as %d glyphs\n", id.c_str(), found);
        return false;
    }
    std::string file = m_fonts.text(section, "uri", id + ".png");
    if (!m_writer.writePng(strip, file))
        return false;

    // Drawing the glyphs may have left the shared face at another size. The space's advance here
    // and the kerning below both depend on this call.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(style.size * 64), 72, 72);
    FT_Load_Glyph(face, FT_Get_Char_Index(face, ' '), FT_LOAD_NO_HINTING);
    int spaceWidth = static_cast<int>(std::lround(face->glyph->advance.x / 64.0 * style.cellScale));
    char line[512];
    std::snprintf(line, sizeof line, "<texture id=\"%s_tex\" uri=\"%s\"/>\n", id.c_str(), file.c_str());
    fragment += line;
    // The declared baseline is measured up from the bottom edge of the strip, whereas `baseline`
    // counts down from the top.
    std::snprintf(line, sizeof line, "<font id=\"%s\" tex=\"%s_tex\" baseline=\"%d\" spacing=\"%g\" spacewidth=\"%d\"/>\n",
        id.c_str(), id.c_str(), height - baseline, spacing, spaceWidth);
    fragment += line;

    // Kerning pairs from the font's own table, kept when they move a glyph by a whole
    // pixel or more (the game truncates the adjustment).
    if (FT_HAS_KERNING(face)) {
        std::string pairs = m_fonts.text(section, "kern_chars",
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,-'");
        // Tries each ordered pair, since "AV" and "VA" can differ. The default list of 66
        // characters makes 4356 lookups.
        for (char first : pairs) {
            for (char second : pairs) {
                FT_Vector kern {};
                FT_Get_Kerning(face, FT_Get_Char_Index(face, static_cast<unsigned char>(first)),
                    FT_Get_Char_Index(face, static_cast<unsigned char>(second)), FT_KERNING_UNFITTED, &kern);
                // Unfitted kerning keeps its fractions: -96 is -1.5 pixels and is kept, while -48
                // is -0.75 and is dropped.
                double pixels = kern.x / 64.0 * style.cellScale;
                if (std::fabs(pixels) < 1.0)
                    continue;
                // The characters are escaped because they go into quoted attributes, and the list
                // can hold quotes or ampersands.
                std::snprintf(line, sizeof line, "<kern char1=\"%s\" char2=\"%s\" spacing=\"%.1f\"/>\n",
                    xmlEscaped(std::string(1, first)).c_str(), xmlEscaped(std::string(1, second)).c_str(), pixels);
                fragment += line;
            }
        }
    }
    return true;
}

}
