#pragma once

#include "cards/OrientedBox.h"
#include "platform/Rect.h"

#include <vector>

namespace quillory {

class Card;
class Container;

// A card a joker swept off the layout along with its pair, or the card a magnet pulled:
// where it came from, so that undo can put it back.
struct UndoExtra {
    Card* card { nullptr };
    int index { -1 };
    Container* parent { nullptr };
    float rotation { 0.0f };
    Rect origin;
};

// One card of a recorded pair in the undo box: where it came from, its outline there, its
// plate, and the progress of its flight in or back.
struct UndoEntry {
    Container* parent { nullptr };
    Card* card { nullptr };
    Card* replacement { nullptr };
    int index { -1 };
    Rect origin;
    float rotation { 0.0f };
    OrientedBox shape;
    int slot { 0 };
    std::vector<UndoExtra> extras;
    int step { 0 };
    int status { 0 };
    float targetRotation { 0.0f };
    int targetX { 0 };
    int targetY { 0 };
};

// The index of `entry`'s card among its parent's children once the other card of its pair
// has left that parent too: one less when the other lay below it.
inline int indexWithoutPartner(const UndoEntry& entry, const UndoEntry& other)
{
    if (entry.index < 0 || other.parent != entry.parent || other.index < 0 || other.index >= entry.index)
        return entry.index;
    return entry.index - 1;
}

}
