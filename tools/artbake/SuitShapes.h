#pragma once

#include <cairo.h>

namespace quillory {

// The four suits in the game's order.
enum class SuitShape { Spades = 0, Clubs = 1, Hearts = 2, Diamonds = 3 };

namespace paint {

// Adds the outline of a suit symbol centred on (cx, cy), `size` pixels tall, to the path.
void suitPath(cairo_t* cr, SuitShape suit, double cx, double cy, double size);

}

}
