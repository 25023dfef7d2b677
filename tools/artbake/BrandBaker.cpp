/*
 * Paints two pictures with cairo and hands them to the image writer: a small icon of fanned cards
 * and a large splash of starry sky, hedge and lettering. The public bake runs both painters and
 * adds the splash's texture line to the caller's fragment. Colours and wording come from the
 * screen description, with a built-in fallback passed to each lookup. The splash takes its scatter
 * from one fixed-seed number sequence, so the order of its draws decides where things land.
 */
#include "BrandBaker.h"

#include "CardBody.h"
#include "CardDesign.h"
#include "SuitShapes.h"

#include <cmath>

namespace quillory {

namespace {

// A linear congruential generator: the unsigned state wraps on overflow, and 15 of its upper bits
// are scaled to a value from 0 to 1, both ends included. Equal starting states give equal
// sequences.
struct Dice {
    unsigned state;
    double next()
    {
        state = state * 1103515245u + 12345u;
        return ((state >> 16) & 0x7FFF) / 32767.0;
    }
};

// A quill feather from (x0, y0) at the nib to (x1, y1) at the tip of the vane.
void quill(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Colour& vane, const Colour& shaft)
{
    // Moving the origin to the nib and turning by this angle lets the rest be drawn along the x
    // axis. The vane starts at 0.18 of the length, leaving a bare stretch of shaft.
    double angle = std::atan2(y1 - y0, x1 - x0);
    double length = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, length * 0.18, 0);
    cairo_curve_to(cr, length * 0.4, -width * 1.1, length * 0.85, -width * 0.9, length, 0);
    cairo_curve_to(cr, length * 0.8, width * 0.5, length * 0.45, width * 0.7, length * 0.18, 0);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, -width, 0, width);
    cairo_pattern_add_color_stop_rgba(fill, 0, vane.lighter(0.5).r, vane.lighter(0.5).g, vane.lighter(0.5).b, 1);
    cairo_pattern_add_color_stop_rgba(fill, 1, vane.darker(0.25).r, vane.darker(0.25).g, vane.darker(0.25).b, 1);
    cairo_set_source(cr, fill);
    cairo_pattern_destroy(fill);
    cairo_fill(cr);
    // Barbs: fine lines across the vane.
    cairo_set_line_width(cr, std::max(0.5, width * 0.06));
    paint::colour(cr, vane.darker(0.35).withAlpha(0.5));
    // The sine makes barbs longest near the middle: at t = 0.5 one reaches 0.75 of the width. One
    // stroke for the whole set keeps half-transparent lines from darkening where they meet.
    for (double t = 0.25; t < 0.95; t += 0.07) {
        cairo_move_to(cr, length * t, 0);
        cairo_line_to(cr, length * (t + 0.06), -width * 0.75 * std::sin(t * M_PI));
    }
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, length * 0.98, 0);
    cairo_set_line_width(cr, std::max(0.8, width * 0.1));
    paint::colour(cr, shaft);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}

BrandBaker::BrandBaker(const Description& screen, FontLibrary& fonts, ImageWriter& writer)
    : m_screen(screen)
    , m_fonts(fonts)
    , m_writer(writer)
{
}

bool BrandBaker::bake(std::string& fragment)
{
    fragment += "<texture id=\"splash_tex\" uri=\"splash.jpg\"/>\n";
    bool ok = bakeIcon();
    // bakeSplash stands first so that it runs even after a failed icon; the other way round, &&
    // would skip it.
    return bakeSplash() && ok;
}

bool BrandBaker::bakeIcon()
{
    Canvas icon(64, 64);
    cairo_t* cr = icon.cr();
    Colour back = m_screen.colour("icon", "card_back", { 0.18, 0.37, 0.66, 1 });
    Colour face = m_screen.colour("icon", "card_face", { 1, 0.99, 0.96, 1 });
    Colour red = m_screen.colour("icon", "red", { 0.82, 0.14, 0.23, 1 });
    Colour gold = m_screen.colour("icon", "gold", { 0.9, 0.7, 0.3, 1 });
    // Three cards fanned about a point below the icon.
    const double angles[3] = { -0.38, 0, 0.38 };
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // Together with the last translation this puts the card's point (26, 78), near the middle
        // of its bottom edge, on the pivot (32, 58), so the turn swings the card about its foot.
        cairo_translate(cr, 32, 58);
        cairo_rotate(cr, angles[i]);
        cairo_scale(cr, 0.62, 0.62);
        cairo_translate(cr, -26, -78);
        paint::roundedRect(cr, 0.5, 0.5, 50, 78, 5);
        paint::softShadow(icon, 0, 1, 1, { 0, 0, 0, 0.45 });
        // softShadow keeps the outline and cairo_restore does not remove it, so without this it
        // would join the next card's outline or the quill's vane.
        cairo_new_path(cr);
        if (i < 2) {
            Canvas cardCanvas(CardWidth, CardHeight);
            card::paintBack(cardCanvas, 0, 0, back.lighter(0.1), back.darker(0.4), gold, "lattice");
            cairo_set_source_surface(cr, cardCanvas.surface(), 0, 0);
            cairo_paint(cr);
        } else {
            Canvas cardCanvas(CardWidth, CardHeight);
            card::paintBody(cardCanvas, 0, 0, face, face.darker(0.06), { 0.4, 0.35, 0.3, 1 });
            cairo_t* c = cardCanvas.cr();
            paint::suitPath(c, SuitShape::Hearts, 26, 38, 34);
            paint::verticalGradient(c, 20, 56, red.lighter(0.3), red.darker(0.2));
            cairo_fill(c);
            cairo_set_source_surface(cr, cardCanvas.surface(), 0, 0);
            cairo_paint(cr);
        }
        cairo_restore(cr);
    }
    quill(cr, 14, 60, 58, 6, 7, m_screen.colour("icon", "quill", { 0.96, 0.93, 0.85, 1 }), gold.darker(0.3));
    return m_writer.writePng(icon, "icon.png");
}

bool BrandBaker::bakeSplash()
{
    const std::string s = "splash";
    Canvas splash(800, 600);
    cairo_t* cr = splash.cr();
    Colour skyTop = m_screen.colour(s, "sky_top", { 0.1, 0.08, 0.25, 1 });
    Colour skyBottom = m_screen.colour(s, "sky_bottom", { 0.85, 0.45, 0.4, 1 });
    Colour hedge = m_screen.colour(s, "hedge", { 0.08, 0.12, 0.1, 1 });
    Colour berry = m_screen.colour(s, "berry", { 0.45, 0.1, 0.3, 1 });
    Colour title = m_screen.colour(s, "title", { 1, 0.92, 0.7, 1 });
    Colour glow = m_screen.colour(s, "glow", { 1, 0.75, 0.45, 1 });

    paint::verticalGradient(cr, 0, 600, skyTop, skyBottom);
    cairo_paint(cr);
    paint::radialGradient(cr, 400, 300, 360, glow.withAlpha(0.35), glow.withAlpha(0));
    cairo_paint(cr);
    // One sequence feeds the stars and then the hedge. Each star takes four numbers, so changing
    // the number of stars also rearranges the stems and leaves.
    Dice dice { 77 };
    for (int i = 0; i < 140; ++i) {
        double x = dice.next() * 800;
        double y = dice.next() * 330;
        double r = 0.4 + dice.next() * 1.2;
        // Stars fade towards the horizon: the random part of the alpha reaches 0.6 at y = 0 but
        // about 0.1 at y = 330.
        paint::colour(cr, { 1, 1, 0.95, 0.3 + dice.next() * 0.6 * (1 - y / 400) });
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }

    // The bramble hedge: arching stems with leaves, thorns and berries along the bottom.
    for (int layer = 0; layer < 2; ++layer) {
        Colour tone = layer == 0 ? hedge.lighter(0.12) : hedge;
        double base = layer == 0 ? 500 : 545;
        cairo_move_to(cr, 0, 600);
        for (double x = 0; x <= 800; x += 5)
            cairo_line_to(cr, x, base - 18 * std::sin(x / 70.0 + layer) - 10 * std::sin(x / 23.0 + layer * 2));
        cairo_line_to(cr, 800, 600);
        cairo_close_path(cr);
        paint::colour(cr, tone);
        cairo_fill(cr);
        for (int stem = 0; stem < 9; ++stem) {
            double x0 = stem * 100 + dice.next() * 40 - 20;
            // The rise places the curve's control points, not its top: halfway along, the stem is
            // at base + 3.75 - 0.75 * rise, so a rise of 60 lifts it about 41 pixels.
            double rise = 60 + dice.next() * 70;
            double x1 = x0 + 60 + dice.next() * 50;
            cairo_move_to(cr, x0, base + 20);
            cairo_curve_to(cr, x0 + 10, base - rise, x1 - 10, base - rise, x1, base + 10);
            cairo_set_line_width(cr, 3);
            paint::colour(cr, tone);
            cairo_stroke(cr);
            for (double t = 0.15; t < 0.9; t += 0.14) {
                // The stem's Bezier formula evaluated at t sets each leaf on the line. Its points
                // must match those given to cairo_curve_to above, or the leaves drift off the
                // stem.
                double u = 1 - t;
                double lx = u * u * u * x0 + 3 * u * u * t * (x0 + 10) + 3 * u * t * t * (x1 - 10) + t * t * t * x1;
                double ly = u * u * u * (base + 20) + 3 * u * u * t * (base - rise) + 3 * u * t * t * (base - rise)
                    + t * t * t * (base + 10);
                cairo_save(cr);
                cairo_translate(cr, lx, ly);
                cairo_rotate(cr, (dice.next() - 0.5) * 2.5);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, 5, -5, 13, -4, 16, 0);
                cairo_curve_to(cr, 13, 4, 5, 5, 0, 0);
                paint::colour(cr, tone);
                cairo_fill(cr);
                cairo_restore(cr);
                // The layer is tested first, so the back layer takes no number here. In the front
                // layer a little under half the leaves get a berry.
                if (layer == 1 && dice.next() > 0.55) {
                    for (int b = 0; b < 5; ++b) {
                        double bx = lx + std::cos(b * 1.26) * 3.2;
                        double by = ly + 7 + std::sin(b * 1.26) * 3.2;
                        cairo_arc(cr, bx, by, 2.6, 0, 2 * M_PI);
                        paint::radialGradient(cr, bx - 1, by - 1, 3, berry.lighter(0.5), berry.darker(0.3));
                        cairo_fill(cr);
                    }
                }
            }
        }
    }

    // The studio's name, with a soft glow behind it, and the small line beneath.
    std::string name = m_screen.text(s, "name", "Brambleway");
    std::string line = m_screen.text(s, "line", "a small games studio");
    std::string font = m_screen.text(s, "font", "DejaVuSerif-Bold.ttf");
    // The glow needs its own canvas because blur works on the whole picture and would smear the
    // sky. Font, size and position match the lettering below.
    Canvas glowLayer(800, 600);
    paint::textPath(glowLayer.cr(), m_fonts, font, 78, name, 400, 290, TextAnchor::Centre);
    paint::colour(glowLayer.cr(), glow.withAlpha(0.9));
    cairo_fill(glowLayer.cr());
    glowLayer.blur(8);
    splash.draw(glowLayer, 0, 0);
    paint::textPath(cr, m_fonts, font, 78, name, 400, 290, TextAnchor::Centre);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint::colour(cr, skyTop.darker(0.4));
    // The outline goes first and keeps the path; the fill then covers its inner half, leaving 1.5
    // of the 3 pixels showing.
    cairo_stroke_preserve(cr);
    paint::verticalGradient(cr, 230, 290, title.lighter(0.5), title.darker(0.1));
    cairo_fill(cr);
    quill(cr, 250, 330, 560, 312, 9, title, title.darker(0.4));
    paint::textPath(cr, m_fonts, m_screen.text(s, "line_font", "DejaVuSerif-Italic.ttf"), 22, line, 400, 372,
        TextAnchor::Centre);
    paint::colour(cr, title.withAlpha(0.85));
    cairo_fill(cr);
    splash.flattenOnto({ 0, 0, 0, 1 });
    return m_writer.writeJpeg(splash, "splash.jpg", 92);
}

}
