/*
 * Draws the pattern of a table surface and the frame round it, each chosen by a style name.
 * tableTexture sets the ink once, gathers many small shapes into one path and paints them
 * together, so translucent ink does not darken where shapes overlap. Scatter supplies the
 * positions and sizes of the irregular patterns from the seed. tableFrame instead layers strokes
 * from wide to narrow or from outer to inner. Both save and restore the cairo state, so line
 * widths, dashes and colours do not reach the caller.
 */
#include "TableTexture.h"

#include <cmath>

namespace quillory::paint {

namespace {

    // A small deterministic generator, so a chapter's table looks the same on every bake.
    struct Scatter {
        unsigned state;
        // Advances the state with wrapping unsigned arithmetic and scales 16 of its bits to 0 to
        // 1, both ends included. Each call changes what later calls return, so adding or removing
        // one shifts the rest of a pattern.
        double next()
        {
            state = state * 1103515245u + 12345u;
            return ((state >> 8) & 0xffff) / 65535.0;
        }
    };

    // The notches sit on the diagonals at 0.28 of the radius, which makes the four points slender.
    void star(cairo_t* cr, double cx, double cy, double r)
    {
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 0.28, cy - r * 0.28);
        cairo_line_to(cr, cx + r, cy);
        cairo_line_to(cr, cx + r * 0.28, cy + r * 0.28);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx - r * 0.28, cy + r * 0.28);
        cairo_line_to(cr, cx - r, cy);
        cairo_line_to(cr, cx - r * 0.28, cy - r * 0.28);
        cairo_close_path(cr);
    }

    void leaf(cairo_t* cr, double cx, double cy, double size, double angle)
    {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, angle);
        cairo_move_to(cr, -size, 0);
        cairo_curve_to(cr, -size * 0.4, -size * 0.55, size * 0.4, -size * 0.55, size, 0);
        cairo_curve_to(cr, size * 0.4, size * 0.55, -size * 0.4, size * 0.55, -size, 0);
        // Restoring the matrix does not undo the path: its points were already transformed when
        // added. The leaves can therefore be collected and filled together later.
        cairo_restore(cr);
    }

}

void tableTexture(cairo_t* cr, const std::string& style, double x, double y, double w, double h, const Colour& ink,
    unsigned seed)
{
    // The multiplication spreads neighbouring seeds far apart, and the added 7 gives seed 0 a
    // nonzero state.
    Scatter scatter { seed * 2654435761u + 7u };
    cairo_save(cr);
    cairo_set_line_width(cr, 1);
    colour(cr, ink);
    if (style == "linen") {
        for (double d = x; d < x + w; d += 4)
            cairo_rectangle(cr, d, y, 1, h);
        for (double d = y; d < y + h; d += 4)
            cairo_rectangle(cr, x, d, w, 1);
        cairo_fill(cr);
    } else if (style == "diamonds") {
        cairo_set_line_width(cr, 1.4);
        // Starting at -h lets the 45 degree lines reach the lower left corner. With h 50 the first
        // falling line runs from x - 50 at the top to x at the bottom. Lines also run past the
        // sides, which the caller's clip cuts off.
        for (double d = -h; d < w; d += 28) {
            cairo_move_to(cr, x + d, y);
            cairo_line_to(cr, x + d + h, y + h);
            cairo_move_to(cr, x + d + h, y);
            cairo_line_to(cr, x + d, y + h);
        }
        cairo_stroke(cr);
    } else if (style == "waves") {
        cairo_set_line_width(cr, 1.5);
        for (double row = y + 6; row < y + h; row += 14) {
            cairo_move_to(cr, x, row);
            // One pass adds a 24 pixel wave: a crest over the first 12 pixels, then a trough. The
            // comma joins both calls into the one loop body, and each curve starts where the last
            // ended. The curves reach 3.75 pixels from the row, three quarters of the control
            // points' 5.
            for (double d = x; d < x + w; d += 24)
                cairo_curve_to(cr, d + 6, row - 5, d + 12, row - 5, d + 12, row),
                    cairo_curve_to(cr, d + 18, row + 5, d + 24, row + 5, d + 24, row);
        }
        cairo_stroke(cr);
    } else if (style == "dots") {
        // The count is fixed, so a larger rectangle gets a sparser scatter.
        for (int i = 0; i < 900; ++i) {
            double px = x + scatter.next() * w;
            double py = y + scatter.next() * h;
            cairo_new_sub_path(cr);
            cairo_arc(cr, px, py, 1 + scatter.next() * 1.8, 0, 2 * M_PI);
        }
        cairo_fill(cr);
    } else if (style == "herringbone") {
        cairo_set_line_width(cr, 1.3);
        for (double column = x; column < x + w; column += 16) {
            // Alternate columns slope the other way. An even column ends at row + 8, exactly where
            // the next one starts, so the strokes meet in a zigzag.
            bool flip = static_cast<int>((column - x) / 16) % 2 == 1;
            // Starts above the rectangle so that the slanted strokes also cover its top edge.
            for (double row = y - 16; row < y + h; row += 6) {
                cairo_move_to(cr, column, flip ? row + 8 : row);
                cairo_line_to(cr, column + 16, flip ? row : row + 8);
            }
        }
        cairo_stroke(cr);
    } else if (style == "stars") {
        for (int i = 0; i < 260; ++i) {
            double r = 2 + scatter.next() * 3.5;
            star(cr, x + scatter.next() * w, y + scatter.next() * h, r);
        }
        cairo_fill(cr);
    } else if (style == "leaves") {
        for (int i = 0; i < 170; ++i)
            leaf(cr, x + scatter.next() * w, y + scatter.next() * h, 5 + scatter.next() * 5, scatter.next() * 2 * M_PI);
        cairo_fill(cr);
    } else if (style == "planks") {
        cairo_set_line_width(cr, 1.6);
        for (double row = y; row < y + h; row += 38) {
            cairo_move_to(cr, x, row);
            cairo_line_to(cr, x + w, row);
            double offset = scatter.next() * 120;
            // The first joint lies up to 120 pixels in and later ones 180 to 260 apart, drawn anew
            // for each board so that the joints do not line up.
            for (double joint = x + offset; joint < x + w; joint += 180 + scatter.next() * 80) {
                cairo_move_to(cr, joint, row);
                cairo_line_to(cr, joint, row + 38);
            }
        }
        // The boards must be stroked before the width changes, because cairo applies the line
        // width at the stroke and not when the path is built.
        cairo_stroke(cr);
        // The grain: long faint wavy lines along each board.
        cairo_set_line_width(cr, 0.8);
        for (double row = y + 5; row < y + h; row += 6.5) {
            cairo_move_to(cr, x, row);
            double phase = scatter.next() * 6;
            for (double d = x; d <= x + w; d += 20)
                cairo_line_to(cr, d, row + std::sin(d / 45 + phase) * 1.5);
        }
        cairo_stroke(cr);
    } else {
        for (double d = -h; d < w; d += 6) {
            cairo_move_to(cr, x + d, y);
            cairo_line_to(cr, x + d + h, y + h);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void tableFrame(cairo_t* cr, const std::string& style, double x, double y, double w, double h, const Colour& trim)
{
    cairo_save(cr);
    if (style == "rope") {
        // A cord: a dark core with short light twists along it.
        roundedRect(cr, x + 2, y + 2, w - 4, h - 4, 16);
        cairo_set_line_width(cr, 5);
        colour(cr, trim.darker(0.45));
        cairo_stroke_preserve(cr);
        // Three pixels on and three off, laid over the 5 pixel core. At 3.4 wide the twists leave
        // 0.8 pixels of dark cord on either side.
        double dashes[] = { 3, 3 };
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_set_line_width(cr, 3.4);
        colour(cr, trim.lighter(0.2));
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    } else if (style == "wood") {
        roundedRect(cr, x + 3, y + 3, w - 6, h - 6, 16);
        cairo_set_line_width(cr, 7);
        verticalGradient(cr, y, y + h, trim.lighter(0.15), trim.darker(0.35));
        cairo_stroke(cr);
        // The rail's 7 pixel stroke, centred 3 pixels in, ends 6.5 pixels inside the rectangle.
        // These two thin lines darken its outer and inner edges.
        roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 18);
        roundedRect(cr, x + 6.5, y + 6.5, w - 13, h - 13, 13);
        cairo_set_line_width(cr, 1);
        colour(cr, trim.darker(0.6));
        cairo_stroke(cr);
    } else if (style == "silver") {
        roundedRect(cr, x + 1, y + 1, w - 2, h - 2, 17);
        cairo_set_line_width(cr, 2);
        verticalGradient(cr, y, y + h, trim.lighter(0.5), trim.darker(0.25));
        cairo_stroke(cr);
        roundedRect(cr, x + 5, y + 5, w - 10, h - 10, 13);
        cairo_set_line_width(cr, 1.2);
        colour(cr, trim.withAlpha(0.7));
        cairo_stroke(cr);
        // Studs along the top and bottom rails.
        for (double sx = x + 40; sx < x + w - 30; sx += 60)
            for (double sy : { y + 3.0, y + h - 3.0 }) {
                // Keeps the studs separate, so that no line joins one circle to the next before
                // the shared fill.
                cairo_new_sub_path(cr);
                cairo_arc(cr, sx, sy, 2, 0, 2 * M_PI);
            }
        colour(cr, trim.lighter(0.6));
        cairo_fill(cr);
    } else {
        roundedRect(cr, x + 1, y + 1, w - 2, h - 2, 17);
        cairo_set_line_width(cr, 2.5);
        verticalGradient(cr, y, y + h, trim.lighter(0.35), trim.darker(0.3));
        cairo_stroke(cr);
        roundedRect(cr, x + 8, y + 8, w - 16, h - 16, 11);
        cairo_set_line_width(cr, 1);
        colour(cr, trim.withAlpha(0.45));
        cairo_stroke(cr);
        // A small four-petal rosette in each corner of the inner frame.
        for (double cx : { x + 8.0, x + w - 8.0 })
            for (double cy : { y + 8.0, y + h - 8.0 }) {
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                for (int i = 0; i < 4; ++i) {
                    // Four quarter turns bring the axes back to where they began, each adding one
                    // petal.
                    cairo_rotate(cr, M_PI / 2);
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, 3, -3, 7, -2, 8, 0);
                    cairo_curve_to(cr, 7, 2, 3, 3, 0, 0);
                }
                colour(cr, trim.lighter(0.2));
                cairo_fill(cr);
                // Painted after the petals so that the hub covers the point where they meet.
                cairo_arc(cr, 0, 0, 2.2, 0, 2 * M_PI);
                colour(cr, trim.darker(0.3));
                cairo_fill(cr);
                cairo_restore(cr);
            }
    }
    cairo_restore(cr);
}

}
