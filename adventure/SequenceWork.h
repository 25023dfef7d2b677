#pragma once

#include "adventure/CardScreenParts.h"
#include "adventure/SequenceTimer.h"
#include "cards/CardTypes.h"

#include <cstdint>
#include <vector>

namespace quillory {

class Card;

// In which order the free cards take their turn.
enum class TurnOrder { FirstToLast, LastToFirst };

// What the opening and the shuffle share while they run: the parts of the card screen,
// the wait between steps, and the free cards they turn over one per update.
struct SequenceWork {
    CardScreenParts parts;
    SequenceTimer timer;
    std::vector<Card*> freeCards;
    // How many of the free cards have had their turn in the current step.
    int32_t nextCard { 0 };

    // Collects and sorts the board's free cards and starts their turns from the first.
    void collectFreeCards();
    // Turns the next free card in `order` to `side` and tells whether every free card has
    // had its turn. A card already resting on `side` keeps it, and a card still turning
    // is left to end its own turn.
    bool turnNextCard(Orientation side, TurnOrder order);
};

}
