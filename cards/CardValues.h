#pragma once

namespace quillory {

// The points a card's value is worth in a match: an ace 13, two to nine their number,
// ten and the face cards 10. Special cards (value 0) are worth nothing.
inline int valuePoints(int value)
{
    if (value <= 0)
        return 0;
    if (value == 1)
        return 13;
    return value < 10 ? value : 10;
}

}
