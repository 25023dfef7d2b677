/*
 * Walks the sorted free cards one per call, keeping its place in nextCard between calls; an empty
 * list is finished at once.
 */
#include "adventure/SequenceWork.h"

#include "cards/Card.h"

namespace quillory {

void SequenceWork::collectFreeCards()
{
    freeCards = parts.sortedFreeCards();
    nextCard = 0;
}

bool SequenceWork::turnNextCard(Orientation side, TurnOrder order)
{
    const auto count = static_cast<int32_t>(freeCards.size());
    if (nextCard < count) {
        // With five cards, LastToFirst maps nextCard 0 to index 4.
        int32_t index = order == TurnOrder::FirstToLast ? nextCard : count - 1 - nextCard;
        Card* card = freeCards[static_cast<size_t>(index)];
        if (!card->isFlipping() && card->orientation() != side)
            card->turnOver();
        ++nextCard;
    }
    return nextCard >= count;
}

}
