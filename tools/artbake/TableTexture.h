#pragma once

#include "Canvas.h"

#include <string>

namespace quillory::paint {

// Lays the weave of a chapter's table over the rectangle (the caller clips to the felt):
// "weave" (fine diagonal cloth), "linen" (crossing threads), "diamonds" (a quilted
// lattice), "waves" (rippling lines), "dots" (a scatter of small spots), "herringbone",
// "stars" (small four-pointed stars), "leaves" (scattered leaf prints) or "planks"
// (wooden boards). An unknown name draws the weave. `ink` carries its own alpha.
void tableTexture(cairo_t* cr, const std::string& style, double x, double y, double w, double h, const Colour& ink,
    unsigned seed);

// The frame round a chapter's felt: "gilded" (a gold band with corner rosettes), "rope"
// (a twisted cord), "wood" (a polished wooden rail), "silver" (a cool double line with
// studs). An unknown name draws the gilded frame.
void tableFrame(cairo_t* cr, const std::string& style, double x, double y, double w, double h, const Colour& trim);

}
