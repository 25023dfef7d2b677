#pragma once

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"

#include <vector>

namespace quillory::testing {

// Gives `board` a stock of cards with `values` (bottom first) in the pile's usual place, as
// a level's opening leaves it: the reserves dealt and settled. Nothing for no values.
inline void addDealtStock(CardBoard& board, CardSet& design, const std::vector<int>& values)
{
    if (values.empty())
        return;
    auto* pile = new CardPile;
    pile->setRect(150, 54, 0, 0, Notify::No);
    pile->setCardSet(&design);
    pile->setCardCount(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
        static_cast<Card*>(pile->stack(0).childAt(static_cast<int32_t>(i)))->setValue(values[i]);
    pile->setBoard(&board);
    board.add(pile);
    board.setPile(pile);
    pile->deal();
    pile->update(CardPile::DealDuration);
}

}
