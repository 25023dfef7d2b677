/*
 * Paints one large chart and cuts it into twelve pieces with torn edges, each written as a PNG and
 * declared as a texture. The chart is finished first, back to front: sea, land, islands, hills,
 * route and compass rose. Each piece then builds a wobbly outline, which serves in turn as the
 * clip for its part of the chart and as the line of its edge. Neighbouring pieces show adjoining
 * parts of the chart, apart from the strip lost to their torn borders.
 */
#include "ClueChartBaker.h"

#include "Canvas.h"
#include "RouteBaker.h"
#include "RoutePainting.h"

#include <cmath>

namespace quillory {

using namespace routeart;

// The writer is held by reference and has to outlive the baker.
ClueChartBaker::ClueChartBaker(ImageWriter& writer)
    : m_writer(writer)
{
}

bool ClueChartBaker::bake(std::string& fragment)
{
    // One chart of the way home, 4 x 3 pieces: the coast, the islands, the route and the
    // home harbour. Clue n is the piece in row (n - 1) / 4, column (n - 1) % 4.
    constexpr int columns = 4;
    constexpr int rows = 3;
    // The drawing below uses fixed coordinates up to 480 x 360, which fill a chart of 4 x 3 pieces
    // at 120 pixels each. Another piece size would need those coordinates scaled.
    const int size = RouteBaker::CluePieceSize;
    Canvas chart(size * columns, size * rows);
    cairo_t* cr = chart.cr();
    paint::verticalGradient(cr, 0, size * rows, { 0.55, 0.72, 0.82, 1 }, { 0.38, 0.56, 0.72, 1 });
    cairo_paint(cr);
    // The coast along the top and the right, with the home bay at the bottom right.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 80);
    // The shore is a sine wave around y = 70, sampled every 20 pixels. Past x = 300 it also sinks
    // by 0.3 per pixel, which adds 54 at x = 480 and leads into the right-hand coast.
    for (int x = 0; x <= 480; x += 20)
        cairo_line_to(cr, x, 70 + 25 * std::sin(x * 0.03) + (x > 300 ? (x - 300) * 0.3 : 0));
    cairo_line_to(cr, 480, 250);
    cairo_curve_to(cr, 420, 260, 400, 320, 430, 360);
    cairo_line_to(cr, 480, 360);
    cairo_line_to(cr, 480, 0);
    cairo_close_path(cr);
    paint::colour(cr, { 0.83, 0.76, 0.52, 1 });
    // Keeps the path so that the ink line follows the very edge of the filled land.
    cairo_fill_preserve(cr);
    paint::colour(cr, Ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Islands, a lighthouse, hills and forests on the land.
    unsigned seed = 7;
    const Point islands[] = { { 80, 200 }, { 200, 280 }, { 330, 170 }, { 150, 130 } };
    for (const Point& p : islands) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, 1.6, 1);
        cairo_arc(cr, 0, 0, 12 + randomUnit(seed) * 8, 0, 2 * Pi);
        // The stretch to an ellipse is undone before the stroke. The path keeps its shape, while
        // the outline gets an even width instead of one 1.6 times thicker at the sides.
        cairo_restore(cr);
        paint::colour(cr, { 0.72, 0.78, 0.46, 1 });
        cairo_fill_preserve(cr);
        paint::colour(cr, Ink);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 14; ++i) {
        // The 14 peaks run from x = 20 to x = 449, spaced 33 pixels apart, each 20 wide and 16
        // high.
        const double x = 20 + i * 33;
        const double y = 30 + randomUnit(seed) * 20;
        cairo_move_to(cr, x - 10, y + 8);
        cairo_line_to(cr, x, y - 8);
        cairo_line_to(cr, x + 10, y + 8);
        paint::colour(cr, { 0.45, 0.38, 0.22, 1 });
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 448, 200, 10, 34);
    paint::colour(cr, { 0.9, 0.2, 0.15, 1 });
    cairo_fill(cr);
    // The route home: a dashed red line from the first piece to the bay, and the goal.
    const Point route[] = { { 20, 130 }, { 80, 170 }, { 150, 160 }, { 190, 240 }, { 270, 250 }, { 330, 210 },
        { 380, 250 }, { 400, 320 }, { 445, 335 } };
    // Eight pixels of line, then a gap of six.
    const double dashes[] = { 8, 6 };
    cairo_set_dash(cr, dashes, 2, 0);
    for (size_t i = 0; i < sizeof route / sizeof route[0]; ++i) {
        if (i == 0)
            cairo_move_to(cr, route[i].x, route[i].y);
        else
            cairo_line_to(cr, route[i].x, route[i].y);
    }
    paint::colour(cr, { 0.7, 0.1, 0.08, 1 });
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Back to solid lines; the cross that follows would otherwise be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, 4);
    // The cross is centred on (445, 335), the last point of the route. Move both together.
    cairo_move_to(cr, 435, 325);
    cairo_line_to(cr, 455, 345);
    cairo_move_to(cr, 455, 325);
    cairo_line_to(cr, 435, 345);
    cairo_stroke(cr);
    // A compass rose in the open water of the middle.
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 250, 330 - 200);
        cairo_rotate(cr, i * Pi / 4);
        // Even steps give the long arms of 26 pixels and odd ones the short diagonals of 14. Step
        // 0 points straight up, and it alone is red.
        cairo_move_to(cr, 0, i % 2 == 0 ? -26 : -14);
        cairo_line_to(cr, 4, 0);
        cairo_line_to(cr, -4, 0);
        cairo_close_path(cr);
        paint::colour(cr, i == 0 ? Colour { 0.7, 0.1, 0.08, 1 } : Ink);
        cairo_fill(cr);
        cairo_restore(cr);
    }

    bool ok = true;
    for (int clue = 1; clue <= columns * rows; ++clue) {
        // Clue numbers start at 1, so clue 7 gives column 6 % 4 = 2 and row 6 / 4 = 1.
        const int column = (clue - 1) % columns;
        const int row = (clue - 1) / columns;
        Canvas piece(size, size);
        cairo_t* pc = piece.cr();
        // A torn parchment edge: a wobbly square, with the chart inside it.
        unsigned tear = static_cast<unsigned>(clue * 97);
        const double inset = 6;
        for (int side = 0; side < 4; ++side) {
            for (int step = 0; step < 12; ++step) {
                // t runs from 0 to 11/12 and stops short of the corner, because the next side
                // begins there. The four sides follow each other clockwise from the top left;
                // another order would make the outline cross itself.
                const double t = step / 12.0;
                const double wobble = (randomUnit(tear) - 0.5) * 4;
                double x = 0, y = 0;
                switch (side) {
                case 0: x = inset + t * (size - 2 * inset); y = inset + wobble; break;
                case 1: x = size - inset + wobble; y = inset + t * (size - 2 * inset); break;
                case 2: x = size - inset - t * (size - 2 * inset); y = size - inset + wobble; break;
                default: x = inset + wobble; y = size - inset - t * (size - 2 * inset); break;
                }
                if (side == 0 && step == 0)
                    cairo_move_to(pc, x, y);
                else
                    cairo_line_to(pc, x, y);
            }
        }
        cairo_close_path(pc);
        // The torn outline has to remain the current path through this call, since the clip and
        // the edge stroke below still use it.
        paint::softShadow(piece, 1, 2, 3, { 0, 0, 0, 0.55 });
        cairo_save(pc);
        cairo_clip_preserve(pc);
        // Shifts the chart so that the piece's own part lands at (0, 0). Clue 7 with 120 pixel
        // pieces puts the chart's origin at (-240, -120).
        cairo_set_source_surface(pc, chart.surface(), -column * size, -row * size);
        cairo_paint(pc);
        // Removes the clip, so the edge line is drawn at its full width on both sides of the tear.
        // The path survives the restore.
        cairo_restore(pc);
        paint::colour(pc, { 0.45, 0.3, 0.15, 1 });
        cairo_set_line_width(pc, 2);
        cairo_stroke(pc);
        const std::string file = "clue" + std::to_string(clue) + ".png";
        // Writes the piece whatever happened to the earlier ones; the texture is declared even if
        // this write fails.
        ok = m_writer.writePng(piece, file) && ok;
        addTexture(fragment, "clue" + std::to_string(clue) + "_tex", file);
    }
    return ok;
}

}
