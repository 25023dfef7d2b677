/*
 * Paints the main menu and the help pictures with cairo and hands each finished Canvas to the
 * shared ImageWriter. bakeAll is the way in: it lets ButtonBaker and DecorationBaker do their
 * part, then runs the scene, cloud, control and help steps in turn. Each step draws back to front
 * on a new Canvas and adds a texture element for each picture to the caller's fragment string, so
 * image and markup come from the same place. Failures are gathered into one bool and do not stop
 * the later pictures.
 */
#include "MenuBaker.h"

#include "ButtonBaker.h"
#include "Canvas.h"
#include "DecorationBaker.h"

#include <cmath>

namespace quillory {

namespace {

    const char* const SansBold = "DejaVuSans-Bold.ttf";
    const char* const SerifBold = "DejaVuSerif-Bold.ttf";

    Colour ink() { return { 0.22, 0.14, 0.08, 1 }; }
    Colour brass() { return { 0.89, 0.72, 0.35, 1 }; }
    Colour red() { return { 0.82, 0.14, 0.23, 1 }; }
    Colour black() { return { 0.12, 0.12, 0.14, 1 }; }

    // A soft cloud of overlapping puffs, lit from above.
    void cloudShape(Canvas& canvas, const Colour& colour, int puffs, unsigned seed)
    {
        cairo_t* cr = canvas.cr();
        const double w = canvas.width(), h = canvas.height();
        for (int i = 0; i < puffs; ++i) {
            // The centre of each puff's equal slot, so t never reaches 0 or 1. With 6 puffs it
            // runs from 0.083 to 0.917, which on a 300 wide canvas puts the centres from about 55
            // to 245.
            const double t = (i + 0.5) / puffs;
            // Depends on nothing but the seed and the index, so a given seed draws the same cloud
            // on every run.
            const double wobble = std::sin(seed * 1.7 + i * 2.3);
            // The middle term is a tent, 1 at the centre of the cloud and 0 at its ends. The
            // radius therefore stays between 0.18 and 0.36 of the height, about 16 to 32 pixels on
            // a 90 high canvas.
            const double r = h * (0.22 + 0.1 * (1 - std::fabs(t - 0.5) * 2) + 0.04 * wobble);
            const double cx = w * (0.12 + 0.76 * t);
            const double cy = h * 0.62 - r * 0.5 + 4 * wobble;
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            // Without this, cairo would join the end of one circle to the start of the next with a
            // straight line.
            cairo_new_sub_path(cr);
        }
        // A slab behind the lower halves of the puffs closes the gaps between them. It joins the
        // same path as the circles, so the single fill below lays the translucent colour once and
        // overlaps do not show as denser patches.
        cairo_rectangle(cr, w * 0.14, h * 0.5, w * 0.72, h * 0.22);
        paint::verticalGradient(cr, h * 0.1, h * 0.8, colour, colour.darker(0.18).withAlpha(colour.a * 0.9));
        cairo_fill(cr);
        canvas.blur(2);
    }

    // A playing card face up: the value in the corner and a large suit in the middle.
    void cardFace(cairo_t* cr, FontLibrary& fonts, double x, double y, const std::string& value,
        const std::string& suit, bool redSuit, double alpha = 1.0)
    {
        // The card is always 52 x 80. Callers place arrows, captions and overlapping cards by that
        // size, so a change here moves the layout of the help pictures too.
        paint::roundedRect(cr, x, y, 52, 80, 5);
        paint::colour(cr, Colour { 1, 0.99, 0.96, alpha });
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        paint::colour(cr, Colour { 0.4, 0.36, 0.3, alpha });
        cairo_stroke(cr);
        const Colour tint = (redSuit ? red() : black()).withAlpha(alpha);
        // Value and suit gather in one path and are filled together in the tint. The suit's x + 26
        // is half the card's width.
        paint::textPath(cr, fonts, SansBold, 17, value, x + 6, y + 20, TextAnchor::Left);
        paint::textPath(cr, fonts, "DejaVuSans.ttf", 30, suit, x + 26, y + 60, TextAnchor::Centre);
        paint::colour(cr, tint);
        cairo_fill(cr);
    }

    // The same 52 x 80 outline as cardFace, filled opaque, so that backs and faces can be stacked
    // and a later card hides what it covers.
    void cardBack(cairo_t* cr, double x, double y)
    {
        paint::roundedRect(cr, x, y, 52, 80, 5);
        paint::colour(cr, { 0.18, 0.37, 0.66, 1 });
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        paint::colour(cr, { 1, 0.99, 0.96, 1 });
        cairo_stroke(cr);
        // Six separate lines from y + 12 to y + 67, each begun with its own move, then stroked in
        // one go.
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, x + 8, y + 12 + i * 11);
            cairo_line_to(cr, x + 44, y + 12 + i * 11);
        }
        cairo_set_line_width(cr, 1);
        paint::colour(cr, { 1, 1, 1, 0.35 });
        cairo_stroke(cr);
    }

    // A curved arrow from one point to another, with its head at the end.
    void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, const Colour& colour)
    {
        // Both control points sit at this one place, 28 above the higher end. The curve climbs
        // only three quarters of the way there: between two ends at y 36 the control is at 8 and
        // the top of the arc at 15.
        const double mx = (x0 + x1) / 2, my = std::min(y0, y1) - 28;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, mx, my, mx, my, x1, y1);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        paint::colour(cr, colour);
        cairo_stroke(cr);
        // A cubic curve arrives along the line from its last control point to its end, so this
        // angle turns the head the way the stroke is going. The two back corners lie 14 away, 0.45
        // radians to either side.
        const double angle = std::atan2(y1 - my, x1 - mx);
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x1 - 14 * std::cos(angle - 0.45), y1 - 14 * std::sin(angle - 0.45));
        cairo_line_to(cr, x1 - 14 * std::cos(angle + 0.45), y1 - 14 * std::sin(angle + 0.45));
        cairo_close_path(cr);
        cairo_fill(cr);
    }

    // Text centred on x in the ink colour. It also draws the larger = and not-equal signs between
    // the cards.
    void caption(cairo_t* cr, FontLibrary& fonts, const std::string& text, double x, double y, double size = 13)
    {
        paint::textPath(cr, fonts, SansBold, size, text, x, y, TextAnchor::Centre);
        paint::colour(cr, ink());
        cairo_fill(cr);
    }

}

MenuBaker::MenuBaker(const Description& menus, FontLibrary& fonts, ImageWriter& writer)
    : m_menus(menus)
    , m_fonts(fonts)
    , m_writer(writer)
{
}

// Each step is called on the left of &&, so it runs even when an earlier one failed. Turning the
// operands round would skip the remaining pictures after the first failure. The result is true
// only if every step succeeded.
bool MenuBaker::bakeAll(std::string& fragment)
{
    bool ok = ButtonBaker(m_menus, m_fonts, m_writer).bakeAll(fragment);
    ok = DecorationBaker(m_menus, m_fonts, m_writer).bakeAll(fragment) && ok;
    ok = bakeScene(fragment) && ok;
    ok = bakeClouds(fragment) && ok;
    ok = bakeControls(fragment) && ok;
    ok = bakeHelpPictures(fragment) && ok;
    return ok;
}

// For "menu_caret" this adds the id menu_caret_tex with the uri menu_caret.png. The element is
// added before the image is written and stays there if writing fails, so the return value must be
// heeded. The name goes into the markup as it stands and must need no escaping.
bool MenuBaker::write(const Canvas& canvas, const std::string& name, std::string& fragment)
{
    fragment += "<texture id=\"" + name + "_tex\" uri=\"" + name + ".png\"/>\n";
    return m_writer.writePng(canvas, name + ".png");
}

// One 800 x 600 picture in which each shape covers part of the ones before it, so the order of the
// blocks is what puts sea before sun and hills before sea.
bool MenuBaker::bakeScene(std::string& fragment)
{
    const std::string s = "menu";
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    // Evening sky over the sea, the sun low behind the home harbour.
    cairo_rectangle(cr, 0, 0, 800, 600);
    paint::verticalGradient(cr, 0, 380, m_menus.colour(s, "sky_top"), m_menus.colour(s, "sky_bottom"));
    cairo_fill(cr);
    // The circle has the same radius as the gradient, whose outer colour has no alpha, so the glow
    // fades out without a rim.
    cairo_arc(cr, 600, 360, 140, 0, 2 * M_PI);
    paint::radialGradient(cr, 600, 360, 140, Colour { 1, 0.9, 0.6, 0.9 }, Colour { 1, 0.7, 0.4, 0 });
    cairo_fill(cr);
    cairo_arc(cr, 600, 365, 34, 0, 2 * M_PI);
    paint::colour(cr, { 1, 0.93, 0.7, 1 });
    cairo_fill(cr);
    // The sea starts at y 370 and hides the lower part of the sun. The disc spans 331 to 399, so
    // only its top 39 pixels stay in view.
    cairo_rectangle(cr, 0, 370, 800, 230);
    paint::verticalGradient(cr, 370, 600, m_menus.colour(s, "sea"), m_menus.colour(s, "sea").darker(0.45));
    cairo_fill(cr);
    // The sun's path on the water.
    for (int i = 0; i < 18; ++i) {
        // Strips lie 9 apart and widen towards the viewer as half grows from 30 to 98. The last
        // factor swings between 0.1 and 0.7, so the width never falls to zero. The first strip
        // starts at x 570 and is 24 wide.
        const double y = 376 + i * 9.0, half = 30 + i * 4.0;
        cairo_rectangle(cr, 600 - half + std::sin(i * 1.9) * 12, y, half * 2 * (0.4 + 0.3 * std::sin(i * 0.7)), 2.5);
    }
    paint::colour(cr, { 1, 0.85, 0.55, 0.45 });
    cairo_fill(cr);
    // The far headland with the harbour houses and their lit windows.
    cairo_move_to(cr, 430, 372);
    cairo_curve_to(cr, 500, 330, 640, 318, 800, 332);
    cairo_line_to(cr, 800, 372);
    cairo_close_path(cr);
    paint::colour(cr, m_menus.colour(s, "hill_far"));
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        const double hx = 560 + i * 26.0, hy = 336 - std::sin(i * 0.9) * 4;
        cairo_rectangle(cr, hx, hy - 14, 18, 14);
        // The roof joins the wall's path and overhangs it by 3 on both sides; the fill closes the
        // triangle by itself.
        cairo_move_to(cr, hx - 3, hy - 14);
        cairo_line_to(cr, hx + 9, hy - 24);
        cairo_line_to(cr, hx + 21, hy - 14);
        // Every second house is darker, which tells neighbours apart.
        paint::colour(cr, m_menus.colour(s, "house").darker(0.25 * (i % 2)));
        cairo_fill(cr);
        cairo_rectangle(cr, hx + 6, hy - 10, 5, 5);
        paint::colour(cr, m_menus.colour(s, "window"));
        cairo_fill(cr);
    }
    // The near hills, and the road winding down from them towards the sea.
    cairo_move_to(cr, 0, 430);
    cairo_curve_to(cr, 160, 380, 330, 400, 470, 470);
    cairo_curve_to(cr, 560, 520, 620, 560, 640, 600);
    cairo_line_to(cr, 0, 600);
    cairo_close_path(cr);
    paint::verticalGradient(cr, 390, 600, m_menus.colour(s, "hill_near"), m_menus.colour(s, "hill_near").darker(0.5));
    cairo_fill(cr);
    cairo_move_to(cr, 40, 600);
    cairo_curve_to(cr, 120, 520, 260, 500, 330, 450);
    // The control points on either side of the join at (330, 450) lie almost in line with it, so
    // the road bends there without a kink.
    cairo_curve_to(cr, 360, 430, 380, 422, 420, 432);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    paint::colour(cr, m_menus.colour(s, "road").withAlpha(0.8));
    cairo_stroke(cr);
    // A little sail on its way home.
    cairo_move_to(cr, 470, 402);
    cairo_line_to(cr, 500, 402);
    cairo_line_to(cr, 494, 410);
    cairo_line_to(cr, 476, 410);
    cairo_close_path(cr);
    paint::colour(cr, { 0.3, 0.18, 0.1, 1 });
    cairo_fill(cr);
    cairo_move_to(cr, 486, 400);
    cairo_line_to(cr, 486, 372);
    cairo_line_to(cr, 502, 398);
    cairo_close_path(cr);
    paint::colour(cr, { 1, 0.96, 0.88, 1 });
    cairo_fill(cr);
    // JPEG holds no alpha, so the picture is made opaque before it is written.
    canvas.flattenOnto({ 0, 0, 0, 1 });
    // Added by hand because write() always produces a .png.
    fragment += "<texture id=\"menu_back_tex\" uri=\"menu_back.jpg\"/>\n";
    return m_writer.writeJpeg(canvas, "menu_back.jpg");
}

bool MenuBaker::bakeClouds(std::string& fragment)
{
    const Colour colour = m_menus.colour("menu", "cloud", { 1, 0.97, 0.92, 1 });
    bool ok = true;
    // Width, height and number of puffs. Wider clouds get more puffs, which keeps their centres 33
    // to 39 pixels apart in all three.
    const int sizes[3][3] = { { 300, 90, 6 }, { 220, 70, 5 }, { 360, 110, 7 } };
    for (int i = 0; i < 3; ++i) {
        Canvas canvas(sizes[i][0], sizes[i][1]);
        cloudShape(canvas, colour.withAlpha(0.85), sizes[i][2], static_cast<unsigned>(i + 1));
        ok = write(canvas, "menu_cloud" + std::to_string(i + 1), fragment) && ok;
    }
    // The sky's changing light: three washes over the whole upper sky.
    const Colour washes[3] = { { 1, 0.6, 0.5, 0.35 }, { 0.6, 0.5, 1, 0.3 }, { 1, 0.85, 0.5, 0.35 } };
    for (int i = 0; i < 3; ++i) {
        Canvas canvas(800, 200);
        cairo_rectangle(canvas.cr(), 0, 0, 800, 200);
        // Fading to the same colour at zero alpha keeps the hue and leaves no edge where the strip
        // ends.
        paint::verticalGradient(canvas.cr(), 0, 200, washes[i], washes[i].withAlpha(0));
        cairo_fill(canvas.cr());
        ok = write(canvas, "menu_sky" + std::to_string(i + 1), fragment) && ok;
    }
    return ok;
}

bool MenuBaker::bakeControls(std::string& fragment)
{
    bool ok = true;
    const Colour glow = m_menus.colour("menu", "glow", { 1, 0.84, 0.42, 1 });
    {
        // Behind a main menu button while the pointer is over it.
        Canvas canvas(280, 100);
        cairo_t* cr = canvas.cr();
        // The 10 pixel margin gives the blur room to spread before the canvas cuts it off.
        paint::roundedRect(cr, 10, 10, 260, 80, 34);
        paint::colour(cr, glow.withAlpha(0.9));
        cairo_fill(cr);
        canvas.blur(7);
        ok = write(canvas, "menu_glow", fragment) && ok;
    }
    // Both states share the same box and differ only in the tick, so swapping one image for the
    // other moves nothing else.
    for (int on = 0; on < 2; ++on) {
        Canvas canvas(30, 30);
        cairo_t* cr = canvas.cr();
        paint::roundedRect(cr, 2, 2, 26, 26, 6);
        paint::verticalGradient(cr, 2, 28, { 0.16, 0.1, 0.06, 1 }, { 0.3, 0.2, 0.12, 1 });
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        paint::colour(cr, brass());
        cairo_stroke(cr);
        if (on) {
            cairo_move_to(cr, 8, 15);
            cairo_line_to(cr, 13, 21);
            cairo_line_to(cr, 23, 8);
            cairo_set_line_width(cr, 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            paint::colour(cr, glow);
            cairo_stroke(cr);
        }
        ok = write(canvas, on ? "menu_check_on" : "menu_check_off", fragment) && ok;
    }
    {
        Canvas canvas(260, 30);
        cairo_t* cr = canvas.cr();
        // The groove runs from y 10 to 20 on a canvas as high as the knob's, so both are centred
        // on y 15. It is darker at the top and looks sunk; the knob is lighter at the top and
        // looks raised.
        paint::roundedRect(cr, 2, 10, 256, 10, 5);
        paint::verticalGradient(cr, 10, 20, { 0.1, 0.06, 0.03, 1 }, { 0.3, 0.2, 0.12, 1 });
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        paint::colour(cr, brass().darker(0.2));
        cairo_stroke(cr);
        ok = write(canvas, "menu_slider_back", fragment) && ok;
    }
    {
        Canvas canvas(22, 30);
        cairo_t* cr = canvas.cr();
        paint::roundedRect(cr, 2, 1, 18, 28, 6);
        paint::verticalGradient(cr, 1, 29, brass().lighter(0.4), brass().darker(0.3));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        paint::colour(cr, { 0.3, 0.2, 0.1, 1 });
        cairo_stroke(cr);
        ok = write(canvas, "menu_slider_knob", fragment) && ok;
    }
    {
        Canvas canvas(320, 28);
        paint::roundedRect(canvas.cr(), 0, 1, 320, 26, 6);
        // Low alpha, so that whatever lies under the highlight still shows.
        paint::colour(canvas.cr(), glow.withAlpha(0.35));
        cairo_fill(canvas.cr());
        ok = write(canvas, "menu_list_highlight", fragment) && ok;
    }
    {
        Canvas canvas(2, 22);
        cairo_rectangle(canvas.cr(), 0, 0, 2, 22);
        paint::colour(canvas.cr(), { 1, 0.97, 0.9, 1 });
        cairo_fill(canvas.cr());
        ok = write(canvas, "menu_caret", fragment) && ok;
    }
    return ok;
}

// Five pictures of 300 x 140, each in its own block with its own Canvas, so line widths, caps and
// dashes set for one do not carry over to the next.
bool MenuBaker::bakeHelpPictures(std::string& fragment)
{
    bool ok = true;
    {
        // Two sevens of different suits make a pair; a seven and an eight do not.
        Canvas canvas(300, 140);
        cairo_t* cr = canvas.cr();
        cardFace(cr, m_fonts, 20, 40, "7", "\u2665", true);
        cardFace(cr, m_fonts, 110, 40, "7", "\u2663", false);
        // Both ends are 4 above the cards' top edge at y 40.
        arrow(cr, 50, 36, 134, 36, { 0.2, 0.55, 0.25, 1 });
        cardFace(cr, m_fonts, 210, 40, "8", "\u2660", false, 0.75);
        caption(cr, m_fonts, "=", 96, 88, 22);
        caption(cr, m_fonts, "\u2260", 192, 88, 22);
        ok = write(canvas, "help_pairs", fragment) && ok;
    }
    {
        // A free card on top; the card beneath it is covered until the top one is gone.
        Canvas canvas(300, 140);
        cairo_t* cr = canvas.cr();
        cardBack(cr, 60, 24);
        cardBack(cr, 96, 24);
        // Drawn after the two backs, across the lower part of both, so it reads as the card on
        // top.
        cardFace(cr, m_fonts, 78, 46, "Q", "\u2666", true);
        caption(cr, m_fonts, "free", 104, 138);
        cardFace(cr, m_fonts, 200, 30, "4", "\u2660", false);
        // Offset by 22 and 20, the nine covers most of the four but leaves its left strip with the
        // value in view. The caption is centred over the four, the card it speaks of.
        cardFace(cr, m_fonts, 222, 50, "9", "\u2665", true);
        caption(cr, m_fonts, "covered", 226, 24);
        ok = write(canvas, "help_covered", fragment) && ok;
    }
    {
        // The stock at the left turns up a card; the reserves beside it hold more.
        Canvas canvas(300, 140);
        cairo_t* cr = canvas.cr();
        // Each back lies 2 right and 2 up from the last, which makes the pile look thick. The top
        // one ends at (26, 24).
        for (int i = 0; i < 4; ++i)
            cardBack(cr, 20 + i * 2, 30 - i * 2);
        cardFace(cr, m_fonts, 100, 30, "5", "\u2663", false);
        arrow(cr, 56, 26, 124, 26, { 0.2, 0.45, 0.7, 1 });
        paint::roundedRect(cr, 190, 30, 52, 80, 5);
        cairo_set_line_width(cr, 2);
        const double dash[] = { 5, 4 };
        cairo_set_dash(cr, dash, 2, 0);
        paint::colour(cr, ink());
        cairo_stroke(cr);
        // The dash pattern stays set on the context, so it is cleared here; otherwise the border
        // of the next card would be dashed too.
        cairo_set_dash(cr, nullptr, 0, 0);
        cardFace(cr, m_fonts, 240, 30, "J", "\u2665", true);
        caption(cr, m_fonts, "stock", 48, 132);
        caption(cr, m_fonts, "reserves", 240, 132);
        ok = write(canvas, "help_stock", fragment) && ok;
    }
    {
        // A route of dots across a map to a flag, with a spyglass on a marked place.
        Canvas canvas(300, 140);
        cairo_t* cr = canvas.cr();
        paint::roundedRect(cr, 4, 4, 292, 132, 10);
        paint::colour(cr, { 0.93, 0.86, 0.68, 1 });
        cairo_fill(cr);
        for (int i = 0; i < 12; ++i) {
            // Dividing by 11.0 makes the twelve dots reach both 0 and 1, so x runs from 24 to 264.
            // The route starts and ends at y 110 and rises to about 41 in the middle. Integer
            // division would pile all but the last dot on the start.
            const double t = i / 11.0;
            cairo_arc(cr, 24 + t * 240, 110 - std::sin(t * M_PI) * 70, 5, 0, 2 * M_PI);
            paint::colour(cr, i < 6 ? red() : ink().withAlpha(0.5));
            cairo_fill(cr);
        }
        // Pole and pennant are one open line: up the pole, out to the tip and back to the pole at
        // y 90.
        cairo_move_to(cr, 270, 110);
        cairo_line_to(cr, 270, 70);
        cairo_line_to(cr, 290, 80);
        cairo_line_to(cr, 270, 90);
        cairo_set_line_width(cr, 3);
        paint::colour(cr, ink());
        cairo_stroke(cr);
        cairo_arc(cr, 150, 40, 14, 0, 2 * M_PI);
        // The handle starts just on the rim of the lens. Moving there first keeps cairo from
        // drawing a line to it from the end of the circle.
        cairo_move_to(cr, 160, 50);
        cairo_line_to(cr, 176, 66);
        cairo_set_line_width(cr, 5);
        paint::colour(cr, brass().darker(0.3));
        cairo_stroke(cr);
        ok = write(canvas, "help_map", fragment) && ok;
    }
    {
        // A scene with hidden things and the spyglass finding one.
        Canvas canvas(300, 140);
        cairo_t* cr = canvas.cr();
        paint::roundedRect(cr, 4, 4, 292, 132, 10);
        paint::verticalGradient(cr, 4, 136, { 0.55, 0.75, 0.9, 1 }, { 0.35, 0.55, 0.3, 1 });
        cairo_fill(cr);
        cairo_rectangle(cr, 40, 70, 60, 46);
        paint::colour(cr, { 0.75, 0.5, 0.3, 1 });
        cairo_fill(cr);
        cairo_arc(cr, 230, 96, 12, 0, 2 * M_PI);
        paint::colour(cr, { 0.95, 0.8, 0.2, 1 });
        cairo_fill(cr);
        // Shares its centre with the yellow disc but has more than twice its radius, so a ring of
        // the scene shows between them.
        cairo_arc(cr, 230, 96, 26, 0, 2 * M_PI);
        cairo_set_line_width(cr, 5);
        paint::colour(cr, brass());
        cairo_stroke(cr);
        // The handle begins at the ring's lower right and keeps the brass colour set above; only
        // the line width changes.
        cairo_move_to(cr, 248, 114);
        cairo_line_to(cr, 272, 132);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        ok = write(canvas, "help_eyespy", fragment) && ok;
    }
    return ok;
}

}
