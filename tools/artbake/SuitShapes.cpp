/*
 * Builds suit outlines from fixed unit-box coordinates, which Pen moves and scales to the wanted
 * centre and size. suitPath appends the chosen figure without painting it, so the caller decides
 * how to fill it. Spades and clubs consist of overlapping pieces, finished by stem. These pieces
 * all run in the same direction, so cairo's default winding rule fills them as one solid shape,
 * where the even-odd rule would leave holes.
 */
#include "SuitShapes.h"

#include <cmath>

namespace quillory::paint {

namespace {

// Cubic curves in a unit box (-0.5..0.5) scaled to the symbol's size.
struct Pen {
    cairo_t* cr;
    double cx;
    double cy;
    double s;
    void move(double x, double y) { cairo_move_to(cr, cx + x * s, cy + y * s); }
    void line(double x, double y) { cairo_line_to(cr, cx + x * s, cy + y * s); }
    void curve(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        cairo_curve_to(cr, cx + x1 * s, cy + y1 * s, cx + x2 * s, cy + y2 * s, cx + x3 * s, cy + y3 * s);
    }
    void circle(double x, double y, double r)
    {
        // Without this, cairo_arc would draw a line from the current point to the circle.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + x * s, cy + y * s, r * s, 0, 2 * M_PI);
        cairo_close_path(cr);
    }
};

// Its top at 0.12 lies above the spade's notch at 0.20 and within the club's middle circle, so no
// gap shows.
void stem(Pen& pen)
{
    pen.move(0.035, 0.12);
    pen.curve(0.05, 0.30, 0.11, 0.42, 0.21, 0.48);
    pen.line(-0.21, 0.48);
    pen.curve(-0.11, 0.42, -0.05, 0.30, -0.035, 0.12);
    cairo_close_path(pen.cr);
}

}

void suitPath(cairo_t* cr, SuitShape suit, double cx, double cy, double size)
{
    Pen pen { cr, cx, cy, size };
    cairo_new_sub_path(cr);
    switch (suit) {
    case SuitShape::Hearts:
        pen.move(0, 0.44);
        pen.curve(-0.14, 0.30, -0.49, 0.08, -0.49, -0.16);
        pen.curve(-0.49, -0.36, -0.35, -0.47, -0.23, -0.47);
        pen.curve(-0.11, -0.47, -0.03, -0.39, 0, -0.29);
        pen.curve(0.03, -0.39, 0.11, -0.47, 0.23, -0.47);
        pen.curve(0.35, -0.47, 0.49, -0.36, 0.49, -0.16);
        pen.curve(0.49, 0.08, 0.14, 0.30, 0, 0.44);
        cairo_close_path(cr);
        break;
    case SuitShape::Diamonds:
        pen.move(0, -0.49);
        pen.curve(0.12, -0.30, 0.26, -0.14, 0.41, 0);
        pen.curve(0.26, 0.14, 0.12, 0.30, 0, 0.49);
        pen.curve(-0.12, 0.30, -0.26, 0.14, -0.41, 0);
        pen.curve(-0.26, -0.14, -0.12, -0.30, 0, -0.49);
        cairo_close_path(cr);
        break;
    case SuitShape::Spades:
        pen.move(0, -0.48);
        pen.curve(0.14, -0.30, 0.49, -0.10, 0.49, 0.10);
        pen.curve(0.49, 0.27, 0.36, 0.35, 0.24, 0.35);
        pen.curve(0.13, 0.35, 0.05, 0.29, 0.02, 0.20);
        pen.line(-0.02, 0.20);
        pen.curve(-0.05, 0.29, -0.13, 0.35, -0.24, 0.35);
        pen.curve(-0.36, 0.35, -0.49, 0.27, -0.49, 0.10);
        pen.curve(-0.49, -0.10, -0.14, -0.30, 0, -0.48);
        cairo_close_path(cr);
        stem(pen);
        break;
    case SuitShape::Clubs:
        pen.circle(0, -0.24, 0.215);
        pen.circle(-0.25, 0.07, 0.215);
        pen.circle(0.25, 0.07, 0.215);
        // Covers the gap between the three leaves.
        pen.circle(0, 0.01, 0.14);
        stem(pen);
        break;
    }
}

}
