#pragma once

#include "cards/UndoEntry.h"

namespace quillory {

class CardBoard;
class Container;

// Puts the cards of a pair that has flown back out of `box` and into their places on the
// layout again, the newer card first, then a joker's swept cards last first, so that every
// card gets its own index back; lifts the board's ghosts of the pair. A card with no layout
// to return to stays in the box.
void returnPairToLayout(Container& box, UndoEntry& older, UndoEntry& newer, CardBoard* board);

}
