#pragma once

#include <cstdint>

namespace quillory {

// What the level area is doing; the number is the step that its next update runs. The
// opening of a level runs from 1 to 10, the shuffle from 11 to 17; both end in Idle.
enum class LevelAreaState : int32_t {
    Idle = 0,
    // The opening: the table picture fades in, the cards gather in the middle, spread to
    // their places, turn face up and are dealt, and the stock deals its first cards.
    WaitThenFadeInTable = 1,
    GatherCards = 2,
    SpreadCards = 3,
    ShowPileAndUndoBox = 4,
    DealWhenReady = 5,
    TurnFreeCardsUp = 6,
    WaitAfterTurningUp = 7,
    DealStock = 8,
    WaitAfterStockDeal = 9,
    GiveBoardToPlayer = 10,
    // The shuffle: free cards turn face down, the values are redistributed, the cards turn
    // face up again and the stock deals anew.
    TurnFreeCardsDown = 11,
    WaitAfterTurningDown = 12,
    ShuffleValues = 13,
    TurnShuffledCardsUp = 14,
    WaitAfterShuffledTurn = 15,
    WaitForStockDeal = 16,
    GiveShuffledBoardBack = 17,
};

inline bool isOpeningState(LevelAreaState state)
{
    return state >= LevelAreaState::WaitThenFadeInTable && state <= LevelAreaState::GiveBoardToPlayer;
}

inline bool isShuffleState(LevelAreaState state)
{
    return state >= LevelAreaState::TurnFreeCardsDown && state <= LevelAreaState::GiveShuffledBoardBack;
}

}
