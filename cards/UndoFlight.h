#pragma once

#include "cards/UndoEntry.h"
#include "platform/Rect.h"

namespace quillory {

class Card;
class Container;

// The movement of a pair between the layout and the undo box, one step per update: in a
// fixed number of steps onto the plates, and in fewer steps back to where its cards came
// from. A joker's swept cards follow one step behind the pair.

// One step of a card toward (x, y) and `rotation`; true once it has arrived.
bool stepCardToward(Card& card, int& step, int steps, int x, int y, float rotation);
// One step of the pair (`older`, `newer`) toward its targets in the box; true once every
// card of it has arrived.
bool stepPairIn(UndoEntry& older, UndoEntry& newer);
// One step of the pair back toward its origins, seen from inside `box`; true once every
// card of it has arrived.
bool stepPairBack(const Container& box, UndoEntry& older, UndoEntry& newer);
// Where the top left of `origin`, a rectangle in `parent`, lies inside `box`.
Rect placeInBox(const Container& box, const Container* parent, const Rect& origin);

}
