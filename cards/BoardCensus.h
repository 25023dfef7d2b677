#pragma once

#include "cards/LevelVerdict.h"

#include <vector>

namespace quillory {

class Card;
class CardBoard;

// Counts taken from a board and its pile: the cards in play, the matches the
// matches-available display shows, the free special cards the play lock looks at and the
// tally the end-of-level check decides on.
class BoardCensus {
public:
    // The board's card children in child order, then the pile's cards, stock first, each
    // stack from bottom to top.
    static std::vector<Card*> allCards(const CardBoard& board);
    // Disjoint equal-value pairs among the playing cards no other card covers (ghosts aside)
    // and the reserves' face-up top cards.
    static int availableMatches(const CardBoard& board);
    // The board's special cards that no card or ghost covers.
    static int freeSpecials(const CardBoard& board);
    static BoardTally tally(const CardBoard& board);
};

}
