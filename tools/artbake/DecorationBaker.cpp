/*
 * Paints each "panel." section of the screen description as a layered picture, writes it as a PNG
 * and appends a matching texture element to the caller's fragment. bakeAll walks the sections in
 * file order; bakePanel works from back to front, from shadow, trim and face to grain, shading,
 * rivets and title. The steps share one cairo context, so path, clip and source carry over from
 * one to the next and their order matters. The baker keeps references to the description, fonts
 * and writer, which must outlive it.
 */
#include "DecorationBaker.h"

#include <cmath>

namespace quillory {

DecorationBaker::DecorationBaker(const Description& screen, FontLibrary& fonts, ImageWriter& writer)
    : m_screen(screen)
    , m_fonts(fonts)
    , m_writer(writer)
{
}

bool DecorationBaker::bakeAll(std::string& fragment)
{
    bool ok = true;
    // The call stands before the && so that a failed panel does not keep the later ones from being
    // baked.
    for (const auto& section : m_screen.sectionsWithPrefix("panel."))
        ok = bakePanel(section, fragment) && ok;
    return ok;
}

bool DecorationBaker::bakePanel(const std::string& section, std::string& fragment)
{
    // Drops the six characters of "panel.", so "panel.score" becomes lvl_score.png.
    std::string name = section.substr(6);
    int width = m_screen.integer(section, "width", 100);
    int height = m_screen.integer(section, "height", 40);
    Colour top = m_screen.colour(section, "top", { 0.45, 0.28, 0.16, 1 });
    Colour bottom = m_screen.colour(section, "bottom", top.darker(0.4));
    Colour trim = m_screen.colour(section, "trim", m_screen.colour("style", "button_rim", { 0.9, 0.72, 0.35, 1 }));
    double radius = m_screen.number(section, "radius", 10);
    bool well = m_screen.text(section, "kind") == "well";
    bool grain = m_screen.text(section, "grain") == "yes";

    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    double margin = m_screen.number(section, "shadow_margin", 4);
    // With the default 100 x 40 and margin 4 the board is 92 x 34 at (4, 2), which leaves 2 pixels
    // above and 4 below for the shadow.
    double x = margin, y = margin / 2, w = width - margin * 2, h = height - margin * 1.5;
    paint::roundedRect(cr, x, y, w, h, radius);
    paint::softShadow(canvas, 0, margin / 2, static_cast<int>(margin / 2), { 0, 0, 0, 0.5 });
    paint::verticalGradient(cr, y, y + h, trim.lighter(0.4), trim.darker(0.35));
    cairo_fill(cr);
    // The face is inset by 2.5 pixels, and what stays visible of the first fill is the trim.
    paint::roundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, radius - 2);
    if (well)
        paint::verticalGradient(cr, y, y + h, bottom, top);
    else
        paint::verticalGradient(cr, y, y + h, top, bottom);
    // The path is kept because the clip needs the same outline; the clip then holds until the
    // restore.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    if (grain) {
        // Wood grain: long wavering lines of a slightly darker tone.
        for (int i = 0; i < static_cast<int>(h / 3); ++i) {
            // Each line is shifted in phase by 1.7 so that neighbours do not run parallel.
            double gy = y + 3 + i * 3.1;
            cairo_move_to(cr, x, gy);
            for (double gx = x; gx <= x + w; gx += 20)
                cairo_line_to(cr, gx, gy + std::sin(gx / 53.0 + i * 1.7) * 1.4);
        }
        cairo_set_line_width(cr, 0.8);
        paint::colour(cr, { 0, 0, 0, 0.12 });
        cairo_stroke(cr);
    }
    if (well) {
        Canvas inner(width, height);
        // Under the even-odd rule the two outlines fill just the ring between them. The inner one
        // sits 2 pixels lower than the face, so the shade is deepest along the top edge.
        paint::roundedRect(inner.cr(), -10, -10, width + 20, height + 20, 0);
        paint::roundedRect(inner.cr(), x + 2.5, y + 4.5, w - 5, h - 5, radius - 2);
        cairo_set_fill_rule(inner.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        paint::colour(inner.cr(), { 0, 0, 0, 0.65 });
        cairo_fill(inner.cr());
        inner.blur(2);
        canvas.draw(inner, 0, 0);
    } else {
        paint::roundedRect(cr, x + 3, y + 3, w - 6, h * 0.45, radius - 2);
        paint::verticalGradient(cr, y + 3, y + h * 0.5, { 1, 1, 1, 0.16 }, { 1, 1, 1, 0 });
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Brass rivets in the corners of the larger boards.
    if (m_screen.text(section, "rivets") == "yes") {
        for (double rx : { x + 9.0, x + w - 9.0 })
            for (double ry : { y + 9.0, y + h - 9.0 }) {
                cairo_arc(cr, rx, ry, 2.6, 0, 2 * M_PI);
                paint::radialGradient(cr, rx - 0.8, ry - 0.8, 3, trim.lighter(0.7), trim.darker(0.4));
                cairo_fill(cr);
            }
    }
    std::string title = m_screen.text(section, "title");
    if (!title.empty()) {
        double size = m_screen.number(section, "title_size", 12);
        double ty = m_screen.number(section, "title_y", y + size + 4);
        paint::textPath(cr, m_fonts, m_screen.text(section, "title_font", "DejaVuSerif-Bold.ttf"), size, title,
            width / 2.0, ty, TextAnchor::Centre);
        // Half of this 2 pixel stroke lies inside the letters and is painted over by the fill,
        // leaving a 1 pixel dark edge.
        cairo_set_line_width(cr, 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        paint::colour(cr, { 0, 0, 0, 0.5 });
        cairo_stroke_preserve(cr);
        paint::verticalGradient(cr, ty - size, ty, trim.lighter(0.5), trim);
        cairo_fill(cr);
    }
    std::string file = "lvl_" + name + ".png";
    fragment += "<texture id=\"lvl_" + name + "_tex\" uri=\"" + file + "\"/>\n";
    return m_writer.writePng(canvas, file);
}

}
