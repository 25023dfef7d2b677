/*
 * Turns each "button." section of the screen description into four PNG pictures, one per look, and
 * adds a texture line for each to the caller's fragment. bakeAll walks the sections, bakeButton
 * settles the size and names, and paintButton draws one look from back to front: shadow or glow,
 * rim, body, gloss or inner shadow, then pictogram and word. A failed write is remembered in the
 * result but does not stop the remaining pictures.
 */
#include "ButtonBaker.h"

#include "Icons.h"

#include <cmath>

namespace quillory {

namespace {

// Indexed by the Look value, so the order must follow the enum. The names end up in file names and
// texture ids, which bakeButton also spells out in the tag line.
const char* const lookNames[4] = { "normal", "hover", "pushed", "disabled" };

Colour greyed(const Colour& c)
{
    // The weights sum to 1, so a neutral grey keeps its brightness; { 0.2, 0.5, 0.55 } gives about
    // 0.42.
    double grey = c.r * 0.3 + c.g * 0.59 + c.b * 0.11;
    return Colour { grey, grey, grey, c.a }.mixedWith(c, 0.2);
}

}

ButtonBaker::ButtonBaker(const Description& screen, FontLibrary& fonts, ImageWriter& writer)
    : m_screen(screen)
    , m_fonts(fonts)
    , m_writer(writer)
{
}

bool ButtonBaker::bakeAll(std::string& fragment)
{
    bool ok = true;
    for (const auto& section : m_screen.sectionsWithPrefix("button."))
        ok = bakeButton(section, fragment) && ok;
    return ok;
}

bool ButtonBaker::bakeButton(const std::string& section, std::string& fragment)
{
    std::string name = section.substr(7);
    // The section's own width wins, then the shared style's, then 96. The height is settled the
    // same way.
    int width = m_screen.integer(section, "width", m_screen.integer("style", "button_width", 96));
    int height = m_screen.integer(section, "height", m_screen.integer("style", "button_height", 40));
    bool ok = true;
    for (int look = 0; look < 4; ++look) {
        Canvas canvas(width, height);
        paintButton(canvas, section, static_cast<Look>(look));
        std::string file = "btn_" + name + "_" + lookNames[look] + ".png";
        ok = m_writer.writePng(canvas, file) && ok;
        fragment += "<texture id=\"btn_" + name + "_" + lookNames[look] + "_tex\" uri=\"" + file + "\"/>\n";
    }
    std::string tag = m_screen.text(section, "tag");
    if (!tag.empty()) {
        // Written inside an XML comment, so a parser reading the fragment skips it. Without a tag
        // the section adds just its texture lines.
        fragment += "<!-- <" + tag + " w=\"" + std::to_string(width) + "\" h=\"" + std::to_string(height)
            + "\" texnormal=\"btn_" + name + "_normal_tex\" texhover=\"btn_" + name + "_hover_tex\" texpushed=\"btn_"
            + name + "_pushed_tex\" texdisabled=\"btn_" + name + "_disabled_tex\"/> -->\n";
    }
    return ok;
}

void ButtonBaker::paintButton(Canvas& canvas, const std::string& section, Look look)
{
    cairo_t* cr = canvas.cr();
    const std::string style = "style";
    Colour top = m_screen.colour(section, "top", m_screen.colour(style, "button_top", { 0.2, 0.5, 0.55, 1 }));
    Colour bottom = m_screen.colour(section, "bottom", m_screen.colour(style, "button_bottom", top.darker(0.4)));
    Colour rim = m_screen.colour(style, "button_rim", { 0.9, 0.72, 0.35, 1 });
    Colour ink = m_screen.colour(style, "button_ink", { 1, 0.97, 0.88, 1 });
    Colour glow = m_screen.colour(style, "button_glow", { 1, 0.85, 0.4, 1 });
    if (look == Look::Hover) {
        top = top.lighter(0.22);
        bottom = bottom.lighter(0.15);
    } else if (look == Look::Pushed) {
        // Reversing the gradient makes the body look sunken. From here on bottom holds the former
        // top colour, which also tints the outline of the word.
        std::swap(top, bottom);
        top = top.darker(0.1);
    } else if (look == Look::Disabled) {
        top = greyed(top);
        bottom = greyed(bottom);
        rim = greyed(rim);
        ink = greyed(ink).withAlpha(0.55);
    }
    double w = canvas.width();
    double h = canvas.height();
    double press = look == Look::Pushed ? 1.5 : 0;
    // The body leaves room round it for shadow and glow. At 96 x 40 it is 90 x 34 with its lower
    // edge at y = 36, or 37.5 when pushed, and the radius of 17 makes the ends half circles.
    double x = 3, y = 2 + press, bw = w - 6, bh = h - 6;
    double radius = bh / 2;

    if (look == Look::Hover) {
        paint::roundedRect(cr, x - 1, y - 1, bw + 2, bh + 2, radius + 1);
        paint::softShadow(canvas, 0, 0, 2, glow.withAlpha(0.9));
    } else if (look != Look::Pushed) {
        paint::roundedRect(cr, x, y, bw, bh, radius);
        paint::softShadow(canvas, 0, 2, 1, { 0, 0, 0, 0.5 });
    }
    // softShadow keeps its path; left in place, the wider hover outline would be filled along with
    // the rim.
    cairo_new_path(cr);
    // Rim, then the enamel body inside it, then a gloss on the upper half.
    paint::roundedRect(cr, x, y, bw, bh, radius);
    paint::verticalGradient(cr, y, y + bh, rim.lighter(0.45), rim.darker(0.35));
    cairo_fill(cr);
    paint::roundedRect(cr, x + 2, y + 2, bw - 4, bh - 4, radius - 2);
    paint::verticalGradient(cr, y + 2, y + bh - 2, top, bottom);
    cairo_fill(cr);
    if (look != Look::Pushed && look != Look::Disabled) {
        paint::roundedRect(cr, x + 4, y + 3, bw - 8, bh / 2 - 3, (bh / 2 - 3) / 2);
        paint::verticalGradient(cr, y + 3, y + bh / 2, { 1, 1, 1, 0.38 }, { 1, 1, 1, 0.04 });
        cairo_fill(cr);
    } else if (look == Look::Pushed) {
        // The inner shadow of a pressed button.
        Canvas inner(canvas.width(), canvas.height());
        // The large rectangle with a body-shaped hole, filled by the even-odd rule, is a dark
        // surround. The hole lies 2 pixels lower than the body, so after blurring the shade is
        // strongest along the top, and the clip keeps it off the rim.
        paint::roundedRect(inner.cr(), -10, -10, w + 20, h + 20, 0);
        paint::roundedRect(inner.cr(), x + 2, y + 4, bw - 4, bh - 4, radius - 2);
        cairo_set_fill_rule(inner.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        paint::colour(inner.cr(), { 0, 0, 0, 0.6 });
        cairo_fill(inner.cr());
        inner.blur(2);
        cairo_save(cr);
        paint::roundedRect(cr, x + 2, y + 2, bw - 4, bh - 4, radius - 2);
        cairo_clip(cr);
        canvas.draw(inner, 0, 0);
        cairo_restore(cr);
    }

    // Pictogram and word, centred together, with a dark outline for contrast.
    std::string icon = m_screen.text(section, "icon");
    std::string label = m_screen.text(section, "label");
    std::string font = m_screen.text(style, "button_font", "DejaVuSans-Bold.ttf");
    double size = m_screen.number(style, "button_font_size", 13);
    cairo_font_face_t* face = m_fonts.cairoFace(font);
    double textWidth = 0;
    // With no font face or no word the width stays 0.
    if (face && !label.empty()) {
        cairo_set_font_face(cr, face);
        cairo_set_font_size(cr, size);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, label.c_str(), &extents);
        textWidth = extents.x_advance;
    }
    double iconSize = bh * 0.62;
    double gap = icon.empty() || label.empty() ? 0 : 5;
    double total = (icon.empty() ? 0 : iconSize) + gap + textWidth;
    // Centres pictogram, gap and word as one block: in a 90 pixel body a block of 66 starts 12
    // pixels in. A block wider than the body sticks out equally on both sides.
    double left = x + (bw - total) / 2;
    double mid = y + bh / 2;
    cairo_new_path(cr);
    if (!icon.empty())
        paint::iconPath(cr, icon, left + iconSize / 2, mid, iconSize);
    if (!label.empty())
        paint::textPath(cr, m_fonts, font, size, label, left + (icon.empty() ? 0 : iconSize) + gap, mid + size * 0.36,
            TextAnchor::Left);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint::colour(cr, bottom.darker(0.55).withAlpha(look == Look::Disabled ? 0.4 : 0.8));
    cairo_stroke_preserve(cr);
    paint::verticalGradient(cr, mid - iconSize / 2, mid + iconSize / 2, ink, ink.darker(0.12));
    cairo_fill(cr);
}

}
