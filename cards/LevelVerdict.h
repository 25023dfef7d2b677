#pragma once

#include <vector>

namespace quillory {

// What the board counts once a match has settled, for the end-of-level check.
struct BoardTally {
    // Every card: the board's and the pile's.
    int cards { 0 };
    // The board's special cards, covered or not.
    int specials { 0 };
    // The board's special cards that no card covers.
    int freeSpecials { 0 };
    // The values of the board's playing cards that no card covers.
    std::vector<int> freeValues;
    // The values of every card in the pile.
    std::vector<int> pileValues;
};

// What the end-of-level check decides.
enum class LevelVerdict {
    // Play goes on and nothing is said.
    Continue,
    // No playing card is left on the board: the level is complete.
    Completed,
    // No two free or pile cards match, but a free special card can still help.
    UseSpecialCard,
    NoMoreMatches,
    // One free playing card is left on its own, with nothing in the pile to match it.
    SingleCard,
};

// The pile's cards all pass through its reserves in turn, so any two equal values among the
// free playing cards and the pile's cards can still be brought together.
LevelVerdict levelVerdict(const BoardTally& tally);

}
