#pragma once

#include "cards/CardTypes.h"

#include <cstdint>

namespace quillory {

class Card;
class CardBoard;

// The board's matching: which kind of match two cards make, and carrying one out (the
// cards into the undo box or the key's flight, the points, the bonus, the clearance).
class BoardMatch {
public:
    // The kind of match between a selected card and a pressed card on `board`.
    static MatchKind kindOf(const CardBoard& board, const Card* selected, const Card& pressed);
    // Carries out a match of `kind`, pressed at (x, y) in the board's parent's coordinates.
    static void perform(CardBoard& board, MatchKind kind, Card& selected, Card& pressed, int32_t x, int32_t y);

private:
    // Floats the points of a match just recorded and adds its bonus; gives the points.
    static int score(CardBoard& board, MatchKind kind, int selectedValue, int pressedValue, int cardsOfPressedValue,
        int32_t x, int32_t y);
};

}
