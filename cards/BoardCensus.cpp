/*
 * Walks the children of a board and of its pile's stacks and derives counts from what lies there
 * at that moment. Nothing is stored or changed, so each call starts from scratch and reflects the
 * current cards. A board without a pile is allowed and simply contributes no pile cards. Two tests
 * for covering are in use: availableMatches asks isCoveredByCards, while freeSpecials and tally
 * ask isCovered.
 */
#include "cards/BoardCensus.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"

#include <cstddef>

namespace quillory {

std::vector<Card*> BoardCensus::allCards(const CardBoard& board)
{
    std::vector<Card*> cards;
    for (Widget* child : board.children()) {
        if (auto* card = kindCast<Card>(child))
            cards.push_back(card);
    }
    if (CardPile* pile = board.pile()) {
        for (int i = 0; i < CardPile::StackCount; ++i) {
            for (Widget* child : pile->stack(i).children()) {
                if (auto* card = kindCast<Card>(child))
                    cards.push_back(card);
            }
        }
    }
    return cards;
}

int BoardCensus::availableMatches(const CardBoard& board)
{
    std::vector<Card*> list;
    for (int32_t i = board.count() - 1; i >= 0; --i) {
        Widget* child = board.childAt(i);
        auto* card = kindCast<Card>(child);
        if (card && !card->isSpecial() && !CardBoard::isCoveredByCards(board, *card))
            list.push_back(card);
    }
    if (CardPile* pile = board.pile()) {
        for (int s = 0; s < CardPile::StackCount; ++s) {
            const auto& stack = pile->stack(s).children();
            // The last child is the top card. The search goes down from there past face-down cards
            // and stops at the first face-up one, so a stack gives at most one card.
            for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                auto* card = kindCast<Card>(*it);
                if (card && card->orientation() == Orientation::FaceUp) {
                    list.push_back(card);
                    break;
                }
            }
        }
    }
    int pairs = 0;
    std::vector<bool> used(list.size(), false);
    // Each card joins at most one pair, because both partners are marked as used. Values 5, 5, 8,
    // 5, 8 give two pairs and leave the third 5 over. The order of the list affects who is paired
    // with whom, but not the number of pairs.
    for (size_t i = 0; i < list.size(); ++i) {
        if (used[i])
            continue;
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (!used[j] && list[j]->value() == list[i]->value()) {
                used[i] = used[j] = true;
                ++pairs;
                break;
            }
        }
    }
    return pairs;
}

int BoardCensus::freeSpecials(const CardBoard& board)
{
    int count = 0;
    for (Widget* child : board.children()) {
        auto* card = kindCast<Card>(child);
        if (card && card->isSpecial() && !board.isCovered(*card))
            ++count;
    }
    return count;
}

BoardTally BoardCensus::tally(const CardBoard& board)
{
    BoardTally tally;
    // The total takes in covered cards, special cards and the pile, unlike the lists of free
    // values below.
    tally.cards = static_cast<int>(allCards(board).size());
    CardPile* pile = board.pile();
    for (Widget* child : board.children()) {
        auto* card = kindCast<Card>(child);
        if (!card)
            continue;
        // Counted before the covering test, so specials includes the covered ones and freeSpecials
        // is never larger.
        if (card->isSpecial())
            ++tally.specials;
        // Covered cards are told apart even when the level is complete and it no longer
        // matters: the tally is taken once for each match that settles.
        if (board.isCovered(*card))
            continue;
        if (card->isSpecial())
            ++tally.freeSpecials;
        else
            tally.freeValues.push_back(card->value());
    }
    if (pile) {
        // Every card in the pile is listed, face-down ones too, whereas availableMatches takes one
        // face-up card per stack.
        for (int stack = 0; stack < CardPile::StackCount; ++stack) {
            for (Widget* child : pile->stack(stack).children()) {
                if (auto* card = kindCast<Card>(child))
                    tally.pileValues.push_back(card->value());
            }
        }
    }
    return tally;
}

}
