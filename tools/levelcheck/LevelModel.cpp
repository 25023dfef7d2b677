#include "LevelModel.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/OrientedBox.h"

#include <algorithm>
#include <string>

namespace quillory {

bool LevelModel::fromBoard(CardBoard& board, LevelModel& model, std::string& problem)
{
    model = {};
    std::vector<Card*> boardCards;
    for (Widget* child : board.children()) {
        if (child->isKindOf(Card::Kind))
            boardCards.push_back(static_cast<Card*>(child));
    }
    std::vector<OrientedBox> boxes;
    for (Card* card : boardCards) {
        model.placeCards.push_back(static_cast<int>(model.cards.size()));
        model.cards.push_back({ card->value(), card->category() });
        boxes.push_back(OrientedBox::of(*card));
    }
    // The same test as the board's: a later card covers an earlier one when their
    // rectangles share area and their true outlines overlap.
    const size_t n = boardCards.size();
    model.coveredBy.assign(n, {});
    std::vector<int> depth(n, 1);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (boardCards[j]->rect().intersects(boardCards[i]->rect()) && boxes[j].overlaps(boxes[i])) {
                model.coveredBy[i].push_back(static_cast<int>(j));
                depth[j] = std::max(depth[j], depth[i] + 1);
            }
        }
        model.stackingDepth = std::max(model.stackingDepth, depth[i]);
    }
    for (size_t i = 0; i < n; ++i) {
        const bool modelFree = model.coveredBy[i].empty();
        if (modelFree == board.isCovered(*boardCards[i])) {
            problem = "card " + std::to_string(i) + ": the board and the model disagree on its freeness";
            return false;
        }
    }
    if (CardPile* pile = board.pile()) {
        model.hasPile = true;
        for (int s = 0; s < CardPile::StackCount; ++s) {
            for (Widget* child : pile->stack(s).children()) {
                if (!child->isKindOf(Card::Kind))
                    continue;
                auto* card = static_cast<Card*>(child);
                model.pile[static_cast<size_t>(s)].push_back(static_cast<int>(model.cards.size()));
                model.cards.push_back({ card->value(), card->category() });
            }
        }
    }
    return true;
}

}
