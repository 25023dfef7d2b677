/*
 * Draws man-made objects, one function each, as flat cairo shapes in fixed colours, with negative
 * y towards the top. Parts are painted from back to front, so moving a block changes what covers
 * what. The functions share no data and need no order among themselves. They count on the caller
 * for round line joins and caps, and for restoring the line width and colour they leave changed.
 */
#include "EyeSpyDrawings.h"

#include "EyeSpyPen.h"

#include <cmath>
#include <initializer_list>

namespace quillory::eyespy {

// The drawings of things people make and carry.

void key(cairo_t* cr)
{
    circle(cr, -0.3, 0, 0.18);
    circle(cr, -0.3, 0, 0.08);
    // Under the even-odd rule the 0.08 disc, enclosed by both circles, counts twice and stays open
    // as the hole of the bow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillRim(cr, 0.85, 0.66, 0.2);
    // The bits overlap the stem between y 0.02 and 0.05. Even-odd would punch holes there, so the
    // winding rule has to be back before they are filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    box(cr, -0.13, -0.05, 0.6, 0.1, 0.02);
    box(cr, 0.28, 0.02, 0.07, 0.16, 0.01);
    box(cr, 0.4, 0.02, 0.07, 0.12, 0.01);
    fillRim(cr, 0.85, 0.66, 0.2);
}

void anchor(cairo_t* cr)
{
    box(cr, -0.05, -0.36, 0.1, 0.72, 0.02);
    box(cr, -0.22, -0.26, 0.44, 0.08, 0.02);
    fillRim(cr, 0.42, 0.46, 0.52);
    circle(cr, 0, -0.42, 0.07);
    fillRim(cr, 0.42, 0.46, 0.52);
    cairo_new_path(cr);
    // The outer arc runs one way and the inner one back, which closes a band 0.1 thick (0.4 less
    // 0.3). Its lowest stretch covers y 0.35 to 0.45, so the shank, ending at 0.36, meets it.
    cairo_arc(cr, 0, 0.05, 0.4, 0.15 * Pi, 0.85 * Pi);
    cairo_arc_negative(cr, 0, 0.05, 0.3, 0.85 * Pi, 0.15 * Pi);
    cairo_close_path(cr);
    fillRim(cr, 0.42, 0.46, 0.52);
}

void teapot(cairo_t* cr)
{
    ellipse(cr, 0, 0.08, 0.32, 0.26);
    fillRim(cr, 0.25, 0.5, 0.72);
    cairo_move_to(cr, 0.28, 0.05);
    cairo_curve_to(cr, 0.42, 0.0, 0.45, -0.15, 0.5, -0.2);
    cairo_line_to(cr, 0.46, -0.1);
    cairo_curve_to(cr, 0.42, 0.08, 0.35, 0.16, 0.26, 0.18);
    cairo_close_path(cr);
    fillRim(cr, 0.25, 0.5, 0.72);
    cairo_new_path(cr);
    // From 0.5 to 1.5 Pi the arc passes through Pi, the left side, so the handle bulges away from
    // the spout.
    cairo_arc(cr, -0.34, 0.06, 0.14, 0.5 * Pi, 1.5 * Pi);
    cairo_set_line_width(cr, 0.06);
    rgb(cr, 0.16, 0.33, 0.5);
    cairo_stroke(cr);
    box(cr, -0.16, -0.24, 0.32, 0.08, 0.03);
    fillRim(cr, 0.25, 0.5, 0.72);
    circle(cr, 0, -0.28, 0.05);
    fillRim(cr, 0.9, 0.8, 0.4);
    shine(cr, -0.1, -0.02, 0.09, 0.05);
}

void bell(cairo_t* cr)
{
    cairo_move_to(cr, -0.36, 0.3);
    cairo_curve_to(cr, -0.3, 0.1, -0.28, -0.36, 0, -0.36);
    cairo_curve_to(cr, 0.28, -0.36, 0.3, 0.1, 0.36, 0.3);
    cairo_close_path(cr);
    fillRim(cr, 0.9, 0.72, 0.25);
    circle(cr, 0, 0.36, 0.08);
    fillRim(cr, 0.7, 0.5, 0.15);
    circle(cr, 0, -0.42, 0.06);
    fillRim(cr, 0.7, 0.5, 0.15);
    shine(cr, -0.12, -0.12, 0.06, 0.14);
}

void cup(cairo_t* cr)
{
    cairo_move_to(cr, -0.3, -0.25);
    cairo_line_to(cr, 0.3, -0.25);
    cairo_curve_to(cr, 0.3, 0.15, 0.2, 0.3, 0, 0.3);
    cairo_curve_to(cr, -0.2, 0.3, -0.3, 0.15, -0.3, -0.25);
    cairo_close_path(cr);
    fillRim(cr, 0.93, 0.9, 0.84);
    cairo_new_path(cr);
    cairo_arc(cr, 0.32, 0.0, 0.12, -0.5 * Pi, 0.5 * Pi);
    cairo_set_line_width(cr, 0.06);
    rgb(cr, 0.6, 0.55, 0.5);
    cairo_stroke(cr);
    box(cr, -0.3, -0.12, 0.6, 0.07, 0.0);
    rgb(cr, 0.75, 0.2, 0.2);
    cairo_fill(cr);
}

void coin(cairo_t* cr)
{
    circle(cr, 0, 0, 0.42);
    fillRim(cr, 0.9, 0.74, 0.28);
    circle(cr, 0, 0, 0.3);
    cairo_set_line_width(cr, 0.04);
    rgb(cr, 0.65, 0.5, 0.15);
    cairo_stroke(cr);
    shine(cr, -0.15, -0.15, 0.08, 0.05);
}

void candle(cairo_t* cr)
{
    box(cr, -0.14, -0.2, 0.28, 0.62, 0.03);
    fillRim(cr, 0.97, 0.94, 0.82);
    // The flame is one closed path whose two curves mirror each other about x = 0; change their
    // control points in pairs.
    cairo_move_to(cr, 0, -0.46);
    cairo_curve_to(cr, 0.12, -0.3, 0.08, -0.22, 0, -0.22);
    cairo_curve_to(cr, -0.08, -0.22, -0.12, -0.3, 0, -0.46);
    cairo_close_path(cr);
    rgb(cr, 1.0, 0.7, 0.15);
    cairo_fill(cr);
}

void bottle(cairo_t* cr)
{
    cairo_move_to(cr, -0.08, -0.45);
    cairo_line_to(cr, 0.08, -0.45);
    cairo_line_to(cr, 0.08, -0.2);
    cairo_curve_to(cr, 0.22, -0.12, 0.22, -0.05, 0.22, 0.0);
    cairo_line_to(cr, 0.22, 0.44);
    cairo_line_to(cr, -0.22, 0.44);
    cairo_line_to(cr, -0.22, 0.0);
    cairo_curve_to(cr, -0.22, -0.05, -0.22, -0.12, -0.08, -0.2);
    cairo_close_path(cr);
    fillRim(cr, 0.22, 0.58, 0.32);
    box(cr, -0.17, 0.05, 0.34, 0.18, 0.02);
    rgb(cr, 0.95, 0.9, 0.75);
    cairo_fill(cr);
    shine(cr, -0.12, 0.3, 0.03, 0.08);
}

void hat(cairo_t* cr)
{
    ellipse(cr, 0, 0.22, 0.48, 0.12);
    fillRim(cr, 0.3, 0.22, 0.18);
    // The crown ends at y 0.22, the middle of the brim, and is painted after it. It hides the back
    // half of the brim there and leaves the front half showing.
    box(cr, -0.26, -0.34, 0.52, 0.56, 0.06);
    fillRim(cr, 0.3, 0.22, 0.18);
    box(cr, -0.26, 0.06, 0.52, 0.1, 0.0);
    rgb(cr, 0.75, 0.2, 0.22);
    cairo_fill(cr);
}

void umbrella(cairo_t* cr)
{
    cairo_move_to(cr, -0.46, 0.0);
    cairo_curve_to(cr, -0.44, -0.5, 0.44, -0.5, 0.46, 0.0);
    // Scallops of the hem, from right to left because the canopy's curve has just ended at x 0.46.
    // The curves end at x 0.23, 0, -0.23 and -0.46, the last being the starting point of the path.
    // Counting upwards would send the outline across itself.
    for (int i = 3; i >= 0; --i) {
        double x0 = -0.46 + i * 0.23;
        cairo_curve_to(cr, x0 + 0.17, -0.08, x0 + 0.06, -0.08, x0, 0.0);
    }
    cairo_close_path(cr);
    fillRim(cr, 0.55, 0.25, 0.6);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 0.36);
    cairo_arc_negative(cr, -0.08, 0.36, 0.08, 0, Pi);
    cairo_set_line_width(cr, 0.05);
    rgb(cr, 0.25, 0.2, 0.15);
    cairo_stroke(cr);
}

void lantern(cairo_t* cr)
{
    box(cr, -0.22, -0.28, 0.44, 0.6, 0.05);
    fillRim(cr, 0.25, 0.25, 0.28);
    box(cr, -0.15, -0.2, 0.3, 0.44, 0.03);
    rgb(cr, 1.0, 0.82, 0.35);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The upper half circle ends at y -0.3, just above the case, whose top is at -0.28. The round
    // cap adds half the line width, 0.025, and so bridges that gap of 0.02.
    cairo_arc(cr, 0, -0.3, 0.14, Pi, 2 * Pi);
    cairo_set_line_width(cr, 0.05);
    rgb(cr, 0.2, 0.2, 0.22);
    cairo_stroke(cr);
}

void book(cairo_t* cr)
{
    box(cr, -0.34, -0.42, 0.68, 0.84, 0.03);
    fillRim(cr, 0.6, 0.15, 0.18);
    box(cr, -0.26, -0.42, 0.06, 0.84, 0.0);
    rgb(cr, 0.85, 0.7, 0.3);
    cairo_fill(cr);
    box(cr, -0.1, -0.2, 0.34, 0.12, 0.02);
    rgb(cr, 0.95, 0.85, 0.55);
    cairo_fill(cr);
}

void spoon(cairo_t* cr)
{
    ellipse(cr, 0, -0.26, 0.15, 0.2);
    fillRim(cr, 0.78, 0.8, 0.84);
    box(cr, -0.04, -0.08, 0.08, 0.54, 0.03);
    fillRim(cr, 0.78, 0.8, 0.84);
}

void crown(cairo_t* cr)
{
    cairo_move_to(cr, -0.42, 0.3);
    cairo_line_to(cr, -0.46, -0.28);
    cairo_line_to(cr, -0.22, -0.02);
    cairo_line_to(cr, 0, -0.38);
    cairo_line_to(cr, 0.22, -0.02);
    cairo_line_to(cr, 0.46, -0.28);
    cairo_line_to(cr, 0.42, 0.3);
    cairo_close_path(cr);
    fillRim(cr, 0.95, 0.76, 0.2);
    circle(cr, 0, 0.12, 0.07);
    rgb(cr, 0.8, 0.1, 0.25);
    cairo_fill(cr);
}

void horseshoe(cairo_t* cr)
{
    cairo_new_path(cr);
    // The sweep goes from the lower left over the top to the lower right and leaves 0.6 Pi open at
    // the bottom. The return arc must use the same two angles in reverse, or the ends of the 0.16
    // wide band are cut askew.
    cairo_arc(cr, 0, -0.05, 0.4, 0.8 * Pi, 2.2 * Pi);
    cairo_arc_negative(cr, 0, -0.05, 0.24, 2.2 * Pi, 0.8 * Pi);
    cairo_close_path(cr);
    fillRim(cr, 0.55, 0.55, 0.58);
}

void ring(cairo_t* cr)
{
    circle(cr, 0, 0.1, 0.34);
    circle(cr, 0, 0.1, 0.24);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillRim(cr, 0.92, 0.75, 0.3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The stone's lower tip at y -0.18 reaches past the band's outer edge at -0.24, so it is
    // painted last to look set into the ring.
    cairo_move_to(cr, 0, -0.44);
    cairo_line_to(cr, 0.14, -0.3);
    cairo_line_to(cr, 0, -0.18);
    cairo_line_to(cr, -0.14, -0.3);
    cairo_close_path(cr);
    fillRim(cr, 0.6, 0.85, 0.98);
}

void dice(cairo_t* cr)
{
    box(cr, -0.38, -0.38, 0.76, 0.76, 0.1);
    fillRim(cr, 0.98, 0.97, 0.93);
    // The first element spells out std::pair so that the type of the list can be deduced; the bare
    // braces after it take that type.
    for (auto [x, y] : { std::pair { -0.18, -0.18 }, { 0.18, 0.18 }, { 0.0, 0.0 }, { 0.18, -0.18 }, { -0.18, 0.18 } })
        circle(cr, x, y, 0.07);
    rgb(cr, 0.15, 0.15, 0.15);
    cairo_fill(cr);
}

void envelope(cairo_t* cr)
{
    box(cr, -0.45, -0.3, 0.9, 0.6, 0.03);
    fillRim(cr, 0.97, 0.93, 0.82);
    cairo_move_to(cr, -0.45, -0.3);
    cairo_line_to(cr, 0, 0.06);
    cairo_line_to(cr, 0.45, -0.3);
    cairo_set_line_width(cr, 0.03);
    rgb(cr, 0.5, 0.42, 0.3);
    cairo_stroke(cr);
    // The seal is centred on the point where the two flap lines meet and has to follow them to
    // cover the joint.
    circle(cr, 0, 0.06, 0.08);
    rgb(cr, 0.75, 0.12, 0.12);
    cairo_fill(cr);
}

void boot(cairo_t* cr)
{
    cairo_move_to(cr, -0.2, -0.44);
    cairo_line_to(cr, 0.1, -0.44);
    cairo_line_to(cr, 0.1, 0.12);
    cairo_curve_to(cr, 0.4, 0.14, 0.46, 0.24, 0.46, 0.4);
    cairo_line_to(cr, -0.24, 0.4);
    cairo_close_path(cr);
    fillRim(cr, 0.45, 0.28, 0.14);
    // The sole's lower edge, 0.32 + 0.08, falls on the boot's own base line at 0.4; change both
    // together.
    box(cr, -0.24, 0.32, 0.7, 0.08, 0.0);
    rgb(cr, 0.2, 0.12, 0.06);
    cairo_fill(cr);
}

void hourglass(cairo_t* cr)
{
    box(cr, -0.3, -0.46, 0.6, 0.08, 0.02);
    box(cr, -0.3, 0.38, 0.6, 0.08, 0.02);
    fillRim(cr, 0.5, 0.32, 0.16);
    cairo_move_to(cr, -0.22, -0.38);
    cairo_line_to(cr, 0.22, -0.38);
    // The waist is 0.06 wide. The glass ends at y -0.38 and 0.38, exactly where the two boards
    // begin.
    cairo_line_to(cr, 0.03, 0);
    cairo_line_to(cr, 0.22, 0.38);
    cairo_line_to(cr, -0.22, 0.38);
    cairo_line_to(cr, -0.03, 0);
    cairo_close_path(cr);
    fillRim(cr, 0.85, 0.92, 0.95);
    // The sand stays within the glass: at its peak, y 0.16, the glass is still about 0.11 wide on
    // either side of the middle.
    cairo_move_to(cr, -0.16, 0.38);
    cairo_line_to(cr, 0, 0.16);
    cairo_line_to(cr, 0.16, 0.38);
    cairo_close_path(cr);
    rgb(cr, 0.93, 0.78, 0.45);
    cairo_fill(cr);
}

void compass(cairo_t* cr)
{
    circle(cr, 0, 0, 0.44);
    fillRim(cr, 0.75, 0.6, 0.3);
    circle(cr, 0, 0, 0.34);
    rgb(cr, 0.96, 0.94, 0.86);
    cairo_fill(cr);
    // Both halves of the needle share the base from x -0.08 to 0.08, and their tips at 0.3 stay
    // inside the dial's radius of 0.34.
    cairo_move_to(cr, 0, -0.3);
    cairo_line_to(cr, 0.08, 0);
    cairo_line_to(cr, -0.08, 0);
    cairo_close_path(cr);
    rgb(cr, 0.8, 0.15, 0.15);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 0.3);
    cairo_line_to(cr, 0.08, 0);
    cairo_line_to(cr, -0.08, 0);
    cairo_close_path(cr);
    rgb(cr, 0.2, 0.2, 0.25);
    cairo_fill(cr);
}

void scroll(cairo_t* cr)
{
    box(cr, -0.34, -0.3, 0.68, 0.6, 0.02);
    fillRim(cr, 0.94, 0.86, 0.66);
    // The rollers come after the sheet, whose side edges at -0.34 and 0.34 they cover.
    ellipse(cr, -0.36, 0, 0.08, 0.34);
    ellipse(cr, 0.36, 0, 0.08, 0.34);
    fillRim(cr, 0.86, 0.74, 0.5);
    cairo_set_line_width(cr, 0.03);
    rgb(cr, 0.5, 0.4, 0.3);
    for (int i = 0; i < 4; ++i) {
        // Each move starts a separate line, at y -0.16, -0.06, 0.04 and 0.14, so the single stroke
        // after the loop paints all four.
        cairo_move_to(cr, -0.22, -0.16 + i * 0.1);
        cairo_line_to(cr, 0.22, -0.16 + i * 0.1);
    }
    cairo_stroke(cr);
}

void glasses(cairo_t* cr)
{
    cairo_set_line_width(cr, 0.07);
    rgb(cr, 0.2, 0.18, 0.2);
    circle(cr, -0.24, 0.04, 0.18);
    circle(cr, 0.24, 0.04, 0.18);
    cairo_stroke(cr);
    // A stroke uses up the path but keeps width and colour, so the bridge and the arms match the
    // frames.
    cairo_move_to(cr, -0.08, 0.0);
    cairo_curve_to(cr, -0.04, -0.06, 0.04, -0.06, 0.08, 0.0);
    cairo_move_to(cr, -0.42, 0.0);
    cairo_line_to(cr, -0.5, -0.12);
    cairo_move_to(cr, 0.42, 0.0);
    cairo_line_to(cr, 0.5, -0.12);
    cairo_stroke(cr);
}

}
