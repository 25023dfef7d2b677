#pragma once

#include "Canvas.h"

#include <string>

namespace quillory {

// The rounded card shape every card picture shares, and the card back, which the card
// designs and the chapter environments both draw.
namespace card {

// The card's outline path for a 52 x 80 card whose top left is at (x, y).
void bodyPath(cairo_t* cr, double x, double y);
// Fills the card body at (x, y) with a vertical gradient and strokes its edge; a one
// pixel soft shadow falls to the right and below, inside the 52 x 80 frame.
void paintBody(Canvas& canvas, double x, double y, const Colour& top, const Colour& bottom, const Colour& edge);
// A card back at (x, y): `a` and `b` the two ground colours, `trim` the ornament colour,
// `motif` one of "lattice", "waves", "leaves", "stars", "sun", "rings".
void paintBack(Canvas& canvas, double x, double y, const Colour& a, const Colour& b, const Colour& trim,
    const std::string& motif);
// A soft glow of `colour` around the card at (x, y), `width` pixels wide.
void paintGlow(Canvas& canvas, double x, double y, const Colour& colour, double width, int blur);

}

}
