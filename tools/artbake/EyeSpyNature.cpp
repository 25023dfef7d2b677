/*
 * Builds each picture from filled outlines, painted back to front, with the shared pen.
 * Coordinates, line widths and radii are in units of the drawing, so the caller's transformation
 * must place and scale it beforehand. Many drawings begin without clearing the path; this works
 * because each one ends in a fill or stroke that empties it, and a caller must likewise hand over
 * an empty path. The last colour and line width stay set in the context.
 */
#include "EyeSpyDrawings.h"

#include "EyeSpyPen.h"

#include <cmath>

namespace quillory::eyespy {

// The drawings of plants, animals and the sky.

void starShape(cairo_t* cr)
{
    // Without a current point the first cairo_line_to acts as a move, so a leftover path would be
    // joined to the star.
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Even steps are tips and odd ones notches, 36 degrees apart. Step 0 lands on (0, -0.48),
        // which is the top since y grows downwards.
        double radius = i % 2 == 0 ? 0.48 : 0.2;
        double angle = -Pi / 2 + i * Pi / 5;
        cairo_line_to(cr, radius * std::cos(angle), radius * std::sin(angle));
    }
    cairo_close_path(cr);
    fillRim(cr, 0.98, 0.8, 0.22);
}

void heart(cairo_t* cr)
{
    cairo_move_to(cr, 0, 0.4);
    cairo_curve_to(cr, -0.6, 0.0, -0.35, -0.5, 0, -0.2);
    cairo_curve_to(cr, 0.35, -0.5, 0.6, 0.0, 0, 0.4);
    cairo_close_path(cr);
    fillRim(cr, 0.85, 0.18, 0.28);
    shine(cr, -0.2, -0.15, 0.07, 0.05);
}

void fish(cairo_t* cr)
{
    ellipse(cr, -0.05, 0, 0.34, 0.2);
    fillRim(cr, 0.95, 0.5, 0.2);
    // The tail's point at 0.26 lies inside the body, which ends at 0.29, so no gap opens between
    // them.
    cairo_move_to(cr, 0.26, 0);
    cairo_line_to(cr, 0.48, -0.2);
    cairo_line_to(cr, 0.48, 0.2);
    cairo_close_path(cr);
    fillRim(cr, 0.95, 0.5, 0.2);
    circle(cr, -0.24, -0.04, 0.04);
    rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
}

void shell(cairo_t* cr)
{
    cairo_move_to(cr, 0, 0.38);
    cairo_curve_to(cr, -0.5, 0.1, -0.45, -0.4, 0, -0.4);
    cairo_curve_to(cr, 0.45, -0.4, 0.5, 0.1, 0, 0.38);
    cairo_close_path(cr);
    fillRim(cr, 0.96, 0.74, 0.66);
    // Set after fillRim, which leaves its own line width behind.
    cairo_set_line_width(cr, 0.03);
    rgb(cr, 0.7, 0.45, 0.4);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, 0, 0.34);
        cairo_line_to(cr, i * 0.14, -0.34);
    }
    cairo_stroke(cr);
}

void moon(cairo_t* cr)
{
    // The crescent: the full disc less a second disc, cut to the first.
    cairo_save(cr);
    // The second disc sticks out of the first: its centre is 0.21 away, and 0.21 + 0.36 exceeds
    // 0.42. Even-odd filling would colour that part as well, so the clip cuts it off. The restore
    // drops both the clip and the fill rule.
    circle(cr, 0, 0, 0.42);
    cairo_clip(cr);
    cairo_new_path(cr);
    circle(cr, 0, 0, 0.42);
    circle(cr, 0.18, -0.1, 0.36);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rgb(cr, 0.98, 0.9, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The rim follows the outer edge from 36 to 261 degrees. The horns lie at about 30 and 272
    // degrees, so the line stops just short of them.
    cairo_arc(cr, 0, 0, 0.42, 0.2 * Pi, 1.45 * Pi);
    cairo_set_line_width(cr, 0.035);
    rgb(cr, 0.45, 0.4, 0.2);
    cairo_stroke(cr);
}

void leaf(cairo_t* cr)
{
    cairo_move_to(cr, -0.42, 0.3);
    cairo_curve_to(cr, -0.4, -0.3, 0.2, -0.45, 0.44, -0.4);
    cairo_curve_to(cr, 0.4, 0.1, -0.1, 0.4, -0.42, 0.3);
    cairo_close_path(cr);
    fillRim(cr, 0.4, 0.66, 0.22);
    cairo_move_to(cr, -0.42, 0.3);
    // The vein stops before the leaf's tip at (0.44, -0.4).
    cairo_line_to(cr, 0.3, -0.3);
    cairo_set_line_width(cr, 0.03);
    rgb(cr, 0.25, 0.42, 0.12);
    cairo_stroke(cr);
}

void feather(cairo_t* cr)
{
    cairo_move_to(cr, -0.4, 0.42);
    cairo_curve_to(cr, -0.35, -0.1, 0.0, -0.4, 0.4, -0.44);
    cairo_curve_to(cr, 0.3, -0.05, 0.0, 0.25, -0.4, 0.42);
    cairo_close_path(cr);
    fillRim(cr, 0.35, 0.55, 0.85);
    cairo_move_to(cr, -0.44, 0.46);
    cairo_curve_to(cr, -0.2, 0.1, 0.1, -0.2, 0.36, -0.4);
    cairo_set_line_width(cr, 0.03);
    rgb(cr, 0.95, 0.95, 0.9);
    cairo_stroke(cr);
}

void mushroom(cairo_t* cr)
{
    // The stem goes first, so that the cap, whose lower edge is at 0.02, covers its top at -0.05.
    box(cr, -0.12, -0.05, 0.24, 0.45, 0.06);
    fillRim(cr, 0.96, 0.92, 0.82);
    cairo_move_to(cr, -0.44, 0.02);
    cairo_curve_to(cr, -0.44, -0.5, 0.44, -0.5, 0.44, 0.02);
    cairo_close_path(cr);
    fillRim(cr, 0.86, 0.2, 0.15);
    circle(cr, -0.18, -0.15, 0.06);
    circle(cr, 0.12, -0.24, 0.05);
    circle(cr, 0.22, -0.06, 0.045);
    rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void flower(cairo_t* cr)
{
    for (int i = 0; i < 6; ++i) {
        double angle = i * Pi / 3;
        // Neighbouring centres are 0.24 apart and the radius is 0.17, so the petals overlap. They
        // share one path: the fill merges them, while the rim still follows each petal whole.
        ellipse(cr, 0.24 * std::cos(angle), 0.24 * std::sin(angle), 0.17, 0.17);
    }
    fillRim(cr, 0.95, 0.55, 0.75);
    circle(cr, 0, 0, 0.14);
    fillRim(cr, 0.98, 0.82, 0.25);
}

void apple(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.22);
    cairo_curve_to(cr, 0.5, -0.5, 0.55, 0.3, 0.1, 0.4);
    cairo_curve_to(cr, 0.0, 0.44, 0.0, 0.44, -0.1, 0.4);
    cairo_curve_to(cr, -0.55, 0.3, -0.5, -0.5, 0, -0.22);
    cairo_close_path(cr);
    fillRim(cr, 0.82, 0.16, 0.14);
    box(cr, -0.02, -0.42, 0.05, 0.2, 0.01);
    rgb(cr, 0.35, 0.22, 0.1);
    cairo_fill(cr);
    shine(cr, -0.18, -0.06, 0.06, 0.1);
}

void acorn(cairo_t* cr)
{
    // The cup is drawn later and hides the nut above -0.05.
    ellipse(cr, 0, 0.1, 0.24, 0.3);
    fillRim(cr, 0.72, 0.48, 0.2);
    cairo_move_to(cr, -0.32, -0.05);
    cairo_curve_to(cr, -0.32, -0.4, 0.32, -0.4, 0.32, -0.05);
    cairo_close_path(cr);
    fillRim(cr, 0.45, 0.3, 0.14);
    box(cr, -0.03, -0.46, 0.06, 0.14, 0.01);
    rgb(cr, 0.3, 0.2, 0.1);
    cairo_fill(cr);
}

void bird(cairo_t* cr)
{
    ellipse(cr, 0, 0.05, 0.3, 0.22);
    fillRim(cr, 0.3, 0.6, 0.85);
    // The head overlaps the body and must come after it, and the eye must come after the head.
    circle(cr, 0.26, -0.14, 0.14);
    fillRim(cr, 0.3, 0.6, 0.85);
    cairo_move_to(cr, 0.38, -0.16);
    cairo_line_to(cr, 0.5, -0.1);
    cairo_line_to(cr, 0.38, -0.08);
    cairo_close_path(cr);
    rgb(cr, 0.95, 0.65, 0.15);
    cairo_fill(cr);
    cairo_move_to(cr, -0.25, 0.0);
    cairo_line_to(cr, -0.5, -0.15);
    cairo_line_to(cr, -0.45, 0.12);
    cairo_close_path(cr);
    fillRim(cr, 0.2, 0.45, 0.7);
    circle(cr, 0.3, -0.17, 0.03);
    rgb(cr, 0.05, 0.05, 0.05);
    cairo_fill(cr);
}

void butterfly(cairo_t* cr)
{
    ellipse(cr, -0.22, -0.14, 0.2, 0.22);
    ellipse(cr, 0.22, -0.14, 0.2, 0.22);
    ellipse(cr, -0.16, 0.2, 0.14, 0.16);
    ellipse(cr, 0.16, 0.2, 0.14, 0.16);
    fillRim(cr, 0.98, 0.6, 0.15);
    // Covers the gap of 0.04 that the wings leave between x = -0.02 and 0.02.
    box(cr, -0.04, -0.3, 0.08, 0.6, 0.04);
    rgb(cr, 0.2, 0.15, 0.1);
    cairo_fill(cr);
}

void pear(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.36);
    cairo_curve_to(cr, 0.16, -0.36, 0.14, -0.1, 0.3, 0.1);
    cairo_curve_to(cr, 0.44, 0.4, 0.2, 0.46, 0, 0.46);
    cairo_curve_to(cr, -0.2, 0.46, -0.44, 0.4, -0.3, 0.1);
    cairo_curve_to(cr, -0.14, -0.1, -0.16, -0.36, 0, -0.36);
    cairo_close_path(cr);
    fillRim(cr, 0.75, 0.8, 0.25);
    // Reaches down to -0.34, a little into the fruit, whose top is at -0.36.
    box(cr, -0.02, -0.48, 0.05, 0.14, 0.01);
    rgb(cr, 0.35, 0.22, 0.1);
    cairo_fill(cr);
}

}
