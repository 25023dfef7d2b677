#pragma once

#include "adventure/LevelAreaState.h"

namespace quillory {

class Element;
struct SequenceWork;

// The shuffle, played by the level area while the player waits: the reserves go back to
// the stock and the free cards turn face down from the last to the first, the values are
// redistributed, the stock deals again and the free cards turn face up from the first to
// the last. Then the board takes input again.
class ShuffleSequence {
public:
    // Plays the shuffle sound, holds the layout still and collects the free cards.
    void begin(SequenceWork& work);
    // Runs the step of `state` and gives the state of the next update. The last step sends
    // a pointer motion at the pointer's position to `root` (when there is one), so that the
    // card under the pointer becomes the hover card again.
    LevelAreaState step(LevelAreaState state, SequenceWork& work, Element* root);

private:
    void giveBoardBack(SequenceWork& work, Element* root);
};

}
