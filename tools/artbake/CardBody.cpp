/*
 * Paints the body, the patterned back and the outline glow of a card whose top left is at (x, y)
 * on a canvas. paintBack starts from paintBody, lays a gradient and one motif inside a clip, then
 * adds the frame, medallion, quill and corner dots above them. The motif painters share one
 * signature, set their own colour and leave the path empty, and they may run past the card because
 * the clip trims them.
 */
#include "CardBody.h"

#include "CardDesign.h"
#include "SuitShapes.h"

#include <cmath>

namespace quillory::card {

void bodyPath(cairo_t* cr, double x, double y)
{
    // The half-pixel offset lets a 1 pixel stroke fill whole pixels instead of straddling two.
    // Taking 2 from the size leaves a strip at the right and bottom for the shadow, which
    // paintBody draws 1 pixel further along.
    paint::roundedRect(cr, x + 0.5, y + 0.5, CardWidth - 2, CardHeight - 2, 4.5);
}

void paintBody(Canvas& canvas, double x, double y, const Colour& top, const Colour& bottom, const Colour& edge)
{
    cairo_t* cr = canvas.cr();
    paint::roundedRect(cr, x + 1.5, y + 1.5, CardWidth - 2, CardHeight - 2, 4.5);
    paint::colour(cr, { 0, 0, 0, 0.28 });
    cairo_fill(cr);
    bodyPath(cr, x, y);
    paint::verticalGradient(cr, y, y + CardHeight, top, bottom);
    // The path is kept so that the edge is stroked on exactly the shape just filled.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    paint::colour(cr, edge);
    cairo_stroke(cr);
    // A thin light line just inside the edge gives the card a slight bevel.
    paint::roundedRect(cr, x + 1.5, y + 1.5, CardWidth - 4, CardHeight - 4, 3.5);
    paint::colour(cr, { 1, 1, 1, 0.45 });
    cairo_stroke(cr);
}

namespace {

void lattice(cairo_t* cr, double x, double y, const Colour& trim)
{
    cairo_set_line_width(cr, 0.8);
    paint::colour(cr, trim.withAlpha(0.35));
    // Each diagonal moves sideways by a full card height on its way down or up, so starting one
    // height to the left is what covers the left-hand corners. A single stroke keeps the crossings
    // from showing darker than the lines.
    for (double d = -CardHeight; d < CardWidth + CardHeight; d += 7) {
        cairo_move_to(cr, x + d, y);
        cairo_line_to(cr, x + d + CardHeight, y + CardHeight);
        cairo_move_to(cr, x + d, y + CardHeight);
        cairo_line_to(cr, x + d + CardHeight, y);
    }
    cairo_stroke(cr);
}

void waves(cairo_t* cr, double x, double y, const Colour& trim)
{
    cairo_set_line_width(cr, 1.0);
    paint::colour(cr, trim.withAlpha(0.4));
    // Each arch is 8 wide, and control points 2.5 above the row lift its middle by about 1.9, well
    // short of the row 6 above.
    for (double row = 4; row < CardHeight; row += 6) {
        cairo_move_to(cr, x, y + row);
        for (double c = 0; c < CardWidth; c += 8)
            cairo_curve_to(cr, x + c + 2, y + row - 2.5, x + c + 6, y + row - 2.5, x + c + 8, y + row);
    }
    cairo_stroke(cr);
}

void leaves(cairo_t* cr, double x, double y, const Colour& trim)
{
    paint::colour(cr, trim.withAlpha(0.38));
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Odd rows shift by 5, about half the 10.5 spacing, and lean the other way, so the
            // leaves interlock. cairo stores path points already transformed, so the turn survives
            // the restore and one fill at the end paints the whole pattern.
            double cx = x + 5 + col * 10.5 + (row % 2) * 5;
            double cy = y + 5 + row * 9;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, (row % 2 ? 0.6 : -0.6));
            cairo_move_to(cr, 0, -3.5);
            cairo_curve_to(cr, 2.6, -1.5, 2.6, 1.5, 0, 3.5);
            cairo_curve_to(cr, -2.6, 1.5, -2.6, -1.5, 0, -3.5);
            cairo_restore(cr);
        }
    }
    cairo_fill(cr);
}

void stars(cairo_t* cr, double x, double y, const Colour& trim)
{
    // A fixed scatter, so every bake draws the same sky.
    unsigned state = 12345;
    auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return ((state >> 16) & 0x7FFF) / 32767.0;
    };
    // Each star has its own alpha and is therefore filled separately.
    for (int i = 0; i < 34; ++i) {
        double sx = x + 3 + next() * (CardWidth - 6);
        double sy = y + 3 + next() * (CardHeight - 6);
        double r = 0.4 + next() * 0.9;
        paint::colour(cr, trim.withAlpha(0.35 + next() * 0.5));
        cairo_arc(cr, sx, sy, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void sun(cairo_t* cr, double x, double y, const Colour& trim)
{
    // The body runs from x + 0.5 to x + CardWidth - 1.5, so its centre lies half a pixel before
    // the middle of the full width.
    double cx = x + CardWidth / 2.0 - 0.5;
    double cy = y + CardHeight / 2.0 - 0.5;
    paint::colour(cr, trim.withAlpha(0.3));
    for (int i = 0; i < 24; ++i) {
        double a0 = i * 2 * M_PI / 24;
        // Each ray takes half of its 15 degree share, leaving an equal gap before the next.
        double a1 = a0 + M_PI / 24;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * 60, cy + std::sin(a0) * 60);
        cairo_line_to(cr, cx + std::cos(a1) * 60, cy + std::sin(a1) * 60);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

void rings(cairo_t* cr, double x, double y, const Colour& trim)
{
    double cx = x + CardWidth / 2.0 - 0.5;
    double cy = y + CardHeight / 2.0 - 0.5;
    cairo_set_line_width(cr, 1.0);
    paint::colour(cr, trim.withAlpha(0.35));
    for (double r = 4; r < 50; r += 4.5) {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        // Stroking inside the loop empties the path; otherwise a line would join one ring to the
        // next.
        cairo_stroke(cr);
    }
}

}

void paintBack(Canvas& canvas, double x, double y, const Colour& a, const Colour& b, const Colour& trim,
    const std::string& motif)
{
    cairo_t* cr = canvas.cr();
    paintBody(canvas, x, y, a, b, b.darker(0.5));
    // A clip can be undone here just by restoring the saved state, which must happen before the
    // frame is stroked or its outer half would be cut off.
    cairo_save(cr);
    paint::roundedRect(cr, x + 4, y + 4, CardWidth - 9, CardHeight - 9, 2.5);
    cairo_clip(cr);
    paint::radialGradient(cr, x + 26, y + 34, 46, a.lighter(0.18), b);
    cairo_paint(cr);
    // Any name not listed, "lattice" included, draws the lattice.
    if (motif == "waves")
        waves(cr, x, y, trim);
    else if (motif == "leaves")
        leaves(cr, x, y, trim);
    else if (motif == "stars")
        stars(cr, x, y, trim);
    else if (motif == "sun")
        sun(cr, x, y, trim);
    else if (motif == "rings")
        rings(cr, x, y, trim);
    else
        lattice(cr, x, y, trim);
    cairo_restore(cr);

    // The frame of the back and its medallion.
    cairo_set_line_width(cr, 1.2);
    paint::roundedRect(cr, x + 4, y + 4, CardWidth - 9, CardHeight - 9, 2.5);
    paint::colour(cr, trim.withAlpha(0.9));
    cairo_stroke(cr);
    double cx = x + CardWidth / 2.0 - 0.5;
    double cy = y + CardHeight / 2.0 - 0.5;
    cairo_arc(cr, cx, cy, 11, 0, 2 * M_PI);
    paint::radialGradient(cr, cx - 3, cy - 3, 14, b.lighter(0.25), b.darker(0.3));
    cairo_fill_preserve(cr);
    paint::colour(cr, trim);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A quill, the studio's mark, inside the medallion.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.7);
    cairo_move_to(cr, 0, -8);
    cairo_curve_to(cr, 4.2, -4, 3.2, 3, 0.4, 7.5);
    cairo_line_to(cr, -0.4, 7.5);
    cairo_curve_to(cr, -3.2, 3, -4.2, -4, 0, -8);
    paint::verticalGradient(cr, -8, 8, trim.lighter(0.5), trim);
    cairo_fill(cr);
    // The shaft runs to 9 while the vane ends at 7.5, so a short point shows below it.
    cairo_move_to(cr, 0, -6);
    cairo_line_to(cr, 0, 9);
    cairo_set_line_width(cr, 0.7);
    paint::colour(cr, b.darker(0.3));
    cairo_stroke(cr);
    cairo_restore(cr);
    // Corner dots.
    paint::colour(cr, trim);
    // 8 from the left and CardWidth - 9 on the right are equally far from the body's centre.
    for (double px : { x + 8.0, x + CardWidth - 9.0 })
        for (double py : { y + 8.0, y + CardHeight - 9.0 }) {
            cairo_arc(cr, px, py, 1.3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
}

void paintGlow(Canvas& canvas, double x, double y, const Colour& colour, double width, int blur)
{
    // A separate canvas keeps the blur off the picture. The result is blended over what is already
    // there, so call this before painting the card for a halo behind it, or afterwards for a glow
    // across its edge.
    Canvas glow(canvas.width(), canvas.height());
    paint::roundedRect(glow.cr(), x + 0.5, y + 0.5, CardWidth - 2, CardHeight - 2, 4.5);
    cairo_set_line_width(glow.cr(), width);
    paint::colour(glow.cr(), colour);
    cairo_stroke(glow.cr());
    glow.blur(blur);
    canvas.draw(glow, 0, 0);
}

}
