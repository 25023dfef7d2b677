#pragma once

#include "platform/Rect.h"

#include <cstdint>

namespace quillory {

class Card;
class Container;
class Painter;

// The highlight drawn over selected playing cards: the selection picture of the card's
// design, turned with the card and centred on it, faded as the card is.
class SelectionHighlight {
public:
    // The highlight of `card` in canvas pixels; empty when its design has no selection picture.
    static Rect area(const Card& card);
    // Draws the highlight over every selected playing card among `board`'s children, its
    // drawn containers' children and theirs. (offsetX, offsetY) is the board's canvas
    // position less its position in its parent, where the painter draws.
    static void render(const Container& board, Painter& painter, int32_t offsetX, int32_t offsetY);
};

}
