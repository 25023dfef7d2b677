/*
 * Gathers cards by value without moving or changing them, so the caller can rearrange the board
 * and the pile while walking the returned list.
 */
#include "cards/JokerSweep.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"

namespace quillory {

std::vector<Card*> cardsSweptBy(CardBoard& board, const Card& pressed)
{
    std::vector<Card*> cards;
    for (Widget* child : board.children()) {
        auto* card = kindCast<Card>(child);
        // The pressed card is told apart by its address, so other cards of its value still
        // qualify.
        if (card && card != &pressed && !card->isSpecial() && card->value() == pressed.value())
            cards.push_back(card);
    }
    if (CardPile* pile = board.pile()) {
        for (int i = 0; i < CardPile::StackCount; ++i) {
            for (Widget* child : pile->stack(i).children()) {
                auto* card = kindCast<Card>(child);
                if (card && card != &pressed && card->value() == pressed.value())
                    cards.push_back(card);
            }
        }
    }
    return cards;
}

}
