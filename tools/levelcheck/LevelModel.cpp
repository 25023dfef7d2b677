#include "LevelModel.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/LevelLimits.h"
#include "cards/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quillory {

namespace {

    // Sight points lie this far inside a card's outline, and a later card this near to a
    // point may take its press: the hit test is pixel-exact on smoothed, rotated pictures.
    constexpr float SightMargin = 6.0f;
    // Sight points across and down a card.
    constexpr int SightColumns = 5;
    constexpr int SightRows = 7;

    bool nearOrInside(const OrientedBox& box, OrientedBox::Point p)
    {
        for (size_t k = 0; k < 2; ++k) {
            const OrientedBox::Point axis = box.axes[k];
            // The axis is the edge divided by its squared length: its length is one over
            // the edge's, so a margin in pixels is that many axis lengths.
            const float margin = SightMargin * std::sqrt(axis.x * axis.x + axis.y * axis.y);
            const float t = p.x * axis.x + p.y * axis.y;
            if (t < box.origins[k] - margin || t > box.origins[k] + 1.0f + margin)
                return false;
        }
        return true;
    }

    // Points spread over the inside of `box`, kept the margin away from its outline.
    std::vector<OrientedBox::Point> sightPoints(const OrientedBox& box)
    {
        std::vector<OrientedBox::Point> points;
        const OrientedBox::Point o = box.corners[0];
        const OrientedBox::Point across { box.corners[1].x - o.x, box.corners[1].y - o.y };
        const OrientedBox::Point down { box.corners[3].x - o.x, box.corners[3].y - o.y };
        const float width = std::hypot(across.x, across.y);
        const float height = std::hypot(down.x, down.y);
        if (width <= 2 * SightMargin || height <= 2 * SightMargin)
            return points;
        const float u0 = SightMargin / width;
        const float v0 = SightMargin / height;
        for (int row = 0; row < SightRows; ++row) {
            const float v = v0 + (1.0f - 2 * v0) * float(row) / float(SightRows - 1);
            for (int column = 0; column < SightColumns; ++column) {
                const float u = u0 + (1.0f - 2 * u0) * float(column) / float(SightColumns - 1);
                points.push_back({ o.x + across.x * u + down.x * v, o.y + across.y * u + down.y * v });
            }
        }
        return points;
    }

}

bool LevelModel::fromBoard(CardBoard& board, LevelModel& model, std::string& problem)
{
    model = {};
    std::vector<Card*> boardCards;
    for (Widget* child : board.children()) {
        if (auto* card = kindCast<Card>(child))
            boardCards.push_back(card);
    }
    // The search counts cards per value in small tables; the installer refuses levels
    // beyond these bounds, and a board built some other way is refused here as well.
    if (boardCards.size() > static_cast<size_t>(LevelLimits::MaximumBoardCards)) {
        problem = "more than " + std::to_string(LevelLimits::MaximumBoardCards) + " cards on the board";
        return false;
    }
    for (size_t i = 0; i < boardCards.size(); ++i) {
        const int value = boardCards[i]->value();
        if (value < 0 || value > LevelLimits::MaximumCardValue) {
            problem = "card " + std::to_string(i + 1) + " has the value " + std::to_string(value);
            return false;
        }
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
    model.sightings.assign(n, {});
    for (size_t i = 0; i < n; ++i) {
        for (const OrientedBox::Point& point : sightPoints(boxes[i])) {
            std::vector<int> over;
            for (size_t j = i + 1; j < n; ++j) {
                if (nearOrInside(boxes[j], point))
                    over.push_back(static_cast<int>(j));
            }
            model.sightings[i].push_back(std::move(over));
        }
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
                auto* card = kindCast<Card>(child);
                if (!card)
                    continue;
                model.pile[static_cast<size_t>(s)].push_back(static_cast<int>(model.cards.size()));
                model.cards.push_back({ card->value(), card->category() });
            }
        }
    }
    return true;
}

}
