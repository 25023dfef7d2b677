/*
 * Judges a dealt board by the outlines and values of its cards. The two geometric checks walk the
 * board's own child cards in order, so the index in a message is a place in that list, and a later
 * card counts as lying over an earlier one. The move check counts pairs first and looks for an
 * uncovered joker only when there are none. Values and stacks are read as they stand, so the deal
 * must come first.
 */
#include "OpeningCheck.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/OrientedBox.h"

#include <algorithm>
#include <cmath>

namespace quillory {

namespace {

    // Keeps child order, which coveredSpecials relies on; cards held inside the pile's stacks are
    // not direct children and stay out.
    std::vector<Card*> boardCards(const CardBoard& board)
    {
        std::vector<Card*> cards;
        for (Widget* child : board.children()) {
            if (child->isKindOf(Card::Kind))
                cards.push_back(static_cast<Card*>(child));
        }
        return cards;
    }

    std::string describe(size_t index, const OrientedBox& box)
    {
        float cx = 0;
        float cy = 0;
        // The mean of the four corners is the box's centre, whatever its rotation.
        for (const OrientedBox::Point& p : box.corners) {
            cx += p.x / 4;
            cy += p.y / 4;
        }
        return "card " + std::to_string(index) + " at (" + std::to_string(std::lround(cx)) + ", "
            + std::to_string(std::lround(cy)) + ")";
    }

}

std::vector<std::string> OpeningCheck::cardsOverFrame(const CardBoard& board)
{
    std::vector<std::string> problems;
    const std::vector<Card*> cards = boardCards(board);
    for (size_t i = 0; i < cards.size(); ++i) {
        const OrientedBox box = OrientedBox::of(*cards[i]);
        // The card's pixels reach up to its corners; how far beyond the frame the worst
        // corner lies is what the player sees cut into the frame.
        float over = 0;
        // A corner at x 30 gives 34 - 30 = 4; a corner inside gives only negative distances, which
        // lose to the starting 0.
        for (const OrientedBox::Point& p : box.corners) {
            over = std::max({ over, FrameLeft - p.x, p.x - FrameRight, FrameTop - p.y, p.y - FrameBottom });
        }
        // Corners are computed in floating point; a card flush with the frame is inside.
        if (over > 0.5f)
            problems.push_back(describe(i, box) + " reaches " + std::to_string(std::lround(std::ceil(over)))
                + " px over the table's frame");
    }
    return problems;
}

std::vector<std::string> OpeningCheck::coveredSpecials(const CardBoard& board)
{
    std::vector<std::string> problems;
    const std::vector<Card*> cards = boardCards(board);
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]->isSpecial())
            continue;
        const OrientedBox box = OrientedBox::of(*cards[i]);
        for (size_t j = i + 1; j < cards.size(); ++j) {
            if (cards[j]->rect().intersects(cards[i]->rect()) && OrientedBox::of(*cards[j]).overlaps(box)) {
                problems.push_back("special " + describe(i, box) + " lies under card " + std::to_string(j));
                // One covering card is enough, so each special is reported at most once.
                break;
            }
        }
    }
    return problems;
}

int OpeningCheck::openingMatches(const CardBoard& board)
{
    std::vector<int> values;
    for (Card* card : boardCards(board)) {
        if (!card->isSpecial() && !board.isCovered(*card))
            values.push_back(card->value());
    }
    // The reserves' cards are still turning when the deal has just laid them down.
    if (CardPile* pile = board.pile()) {
        // Stack 0 is the stock, which offers no card to match.
        for (int s = 1; s < CardPile::StackCount; ++s) {
            const auto& stack = pile->stack(s).children();
            // The top card is the last child, hence the backward walk; an empty stack adds
            // nothing.
            for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                if ((*it)->isKindOf(Card::Kind)) {
                    values.push_back(static_cast<Card*>(*it)->value());
                    break;
                }
            }
        }
    }
    std::sort(values.begin(), values.end());
    int pairs = 0;
    // Sorting made equal values neighbours. Writing i + 1 < size keeps an empty list from wrapping
    // below zero.
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        if (values[i] == values[i + 1]) {
            ++pairs;
            // Steps past the second card so none is counted twice: 5, 5, 5 gives one pair, 5, 5,
            // 5, 5 gives two.
            ++i;
        }
    }
    return pairs;
}

bool OpeningCheck::opensWithVisibleMove(const CardBoard& board)
{
    if (openingMatches(board) > 0)
        return true;
    for (Card* card : boardCards(board)) {
        if (card->category() == CardCategory::Joker && !board.isCovered(*card))
            return true;
    }
    return false;
}

}
