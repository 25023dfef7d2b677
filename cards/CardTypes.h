#pragma once

namespace quillory {

// What a card is: a playing card (fixed by the layout or dealt) or one of the four
// special cards.
enum class CardCategory : int {
    Fixed = 0,
    Random = 1,
    Joker = 2,
    Key = 3,
    Lock = 4,
    Magnet = 5,
};

enum class CardState : int {
    Normal = 0,
    // The pointer is over a free face-up card.
    Hover = 1,
    Selected = 2,
    // A key showing its back, or a lock playing its opening frames.
    Used = 3,
};

// How a selected card and a pressed card match.
enum class MatchKind : int {
    None = 0,
    Pair = 1,
    KeyAndLock = 2,
    Joker = 3,
    Magnet = 4,
};

enum class Orientation : int {
    FaceDown = 0,
    FaceUp = 1,
};

// Suits are plain numbers: spades 0, clubs 1, hearts 2, diamonds 3, -1 for none.
namespace Suit {
    constexpr int None = -1;
    constexpr int Spades = 0;
    constexpr int Clubs = 1;
    constexpr int Hearts = 2;
    constexpr int Diamonds = 3;
}

inline bool isPlayingCard(CardCategory category)
{
    return category == CardCategory::Fixed || category == CardCategory::Random;
}

inline Orientation otherSide(Orientation orientation)
{
    return orientation == Orientation::FaceUp ? Orientation::FaceDown : Orientation::FaceUp;
}

}
