#pragma once

#include "cards/UndoEntry.h"
#include "platform/Rect.h"

namespace quillory {

class CardBoard;
class Container;

// The end of a magnet pair's flight into `box`: the magnet's ghost leaves the board, the
// pulled card goes from the box to the magnet's place on the layout, and a blank card of
// its category stands in for it on the plate at `slot` (inside the box).
void landMagnetPair(Container& box, const UndoEntry& magnet, UndoEntry& pulledEntry, CardBoard* board, const Rect& slot);

}
