#pragma once

namespace quillory {

// What one level may hold. The shipped levels use at most 71 cards on the board and 24 in
// the stock; the bounds leave room for much larger layouts while keeping a level's load,
// its deal and the level checker's search small and quick.
namespace LevelLimits {
    // Cards directly on a card board (eight full decks).
    constexpr int MaximumBoardCards = 416;
    // Cards in a stock (four full decks).
    constexpr int MaximumPileCards = 208;
    // The highest card value: aces are 1, kings 14, and 0 means no value.
    constexpr int MaximumCardValue = 14;
}

}
