#pragma once

#include "cards/CardTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quillory {

class CardBoard;

// A dealt level reduced to what play depends on: the board's card places in drawing order
// with the later places that cover each one, the cards with value and category, and the
// pile's four stacks. A magnet match moves the pulled card into the magnet's place, so
// places and cards are kept apart.
struct LevelModel {
    struct CardInfo {
        int value { 0 };
        CardCategory category { CardCategory::Random };
    };

    std::vector<CardInfo> cards;
    // Per board place: the later places whose cards overlap it.
    std::vector<std::vector<int>> coveredBy;
    // Per board place: points inside it where the pointer can press its card, each with
    // the later places whose cards lie over that point (or close enough to it that the
    // press might hit them instead). A covered card can still be pressed, by a key's lock
    // or a magnet's pull, where one of its points has nothing left over it.
    std::vector<std::vector<std::vector<int>>> sightings;
    // Per board place: the card lying there at the start.
    std::vector<int> placeCards;
    // Card ids of the stock and the three reserves, bottom first.
    std::array<std::vector<int>, 4> pile;
    bool hasPile { false };
    // The deepest chain of overlapping cards on the board.
    int stackingDepth { 0 };

    // Reads the board as it lies after the deal, with the first three stock cards dealt.
    // False (with `problem` set) when the board's own freeness disagrees with the model.
    static bool fromBoard(CardBoard& board, LevelModel& model, std::string& problem);
};

}
