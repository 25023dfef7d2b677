#include "cards/HintButton.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/UndoBox.h"
#include "xui/Score.h"

#include <algorithm>
#include <array>
#include <map>

namespace quillory {

namespace {

    // The hint's shake: two swings, a 2-pixel step every 0.01 seconds.
    constexpr int ShakeRepeats = 2;
    constexpr float ShakeInterval = 0.01f;
    // Where the penalty text floats up, below the board.
    constexpr int PenaltyLabelY = 540;

    // The groups of free special cards, by the kind of card a hint shows together.
    enum SpecialGroup { KeyGroup = 0, JokerGroup = 1, MagnetGroup = 2, SpecialGroupCount = 3 };

    // The free cards a hint may show: the board's uncovered cards from front to back,
    // then the top face-up card of each pile stack.
    std::vector<Card*> hintCandidates(const CardBoard& board)
    {
        std::vector<Card*> candidates;
        for (int32_t i = board.count() - 1; i >= 0; --i) {
            auto* card = kindCast<Card>(board.childAt(i));
            if (card && !CardBoard::isCoveredByCards(board, *card))
                candidates.push_back(card);
        }
        if (CardPile* pile = board.pile()) {
            for (int s = 0; s < CardPile::StackCount; ++s) {
                const std::vector<Widget*>& stack = pile->stack(s).children();
                auto top = std::find_if(stack.rbegin(), stack.rend(), [](Widget* w) {
                    auto* card = kindCast<Card>(w);
                    return card && card->orientation() == Orientation::FaceUp;
                });
                if (top != stack.rend())
                    candidates.push_back(kindCast<Card>(*top));
            }
        }
        return candidates;
    }

}

const ElementClass HintButton::elementClass { "kx", "hintbutton", HintButton::Kind, createElement<HintButton> };

HintButton::HintButton()
    : Button(Kind)
{
}

bool HintButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || Button::isKindOf(kind);
}

void HintButton::onClick()
{
    if (!m_board)
        return;
    // No hint while a special card's pair is still on its way into the box.
    if (UndoBox* box = m_board->undoBox(); box && !box->specialsSettled())
        return;
    if (Score* score = m_board->score())
        score->setScore(std::max(0, score->score() - Penalty));
    m_board->showScoreLabel(x(), PenaltyLabelY, " - 500");
    showHint();
}

std::vector<std::vector<Card*>> HintButton::hintGroups(const CardBoard& board)
{
    std::vector<Card*> candidates = hintCandidates(board);
    std::map<int, std::vector<Card*>> valueGroups;
    std::array<std::vector<Card*>, SpecialGroupCount> specialGroups;
    std::vector<bool> taken(candidates.size(), false);
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (taken[i])
            continue;
        Card* card = candidates[i];
        const int value = card->value();
        if (value > 0) {
            std::vector<Card*> group { card };
            for (size_t j = i + 1; j < candidates.size(); ++j) {
                if (!taken[j] && candidates[j]->value() == value) {
                    group.push_back(candidates[j]);
                    taken[j] = true;
                }
            }
            if (group.size() > 1)
                valueGroups[value] = std::move(group);
            continue;
        }
        switch (card->category()) {
        case CardCategory::Lock:
            // A lock is opened from its key; showing it alone would point nowhere.
            break;
        case CardCategory::Joker:
            specialGroups[JokerGroup].push_back(card);
            break;
        case CardCategory::Magnet:
            specialGroups[MagnetGroup].push_back(card);
            break;
        default:
            // Keys, and playing cards that hold no value yet.
            specialGroups[KeyGroup].push_back(card);
            break;
        }
    }
    std::vector<std::vector<Card*>> groups;
    for (auto& [value, group] : valueGroups)
        groups.push_back(std::move(group));
    if (groups.empty()) {
        for (auto& group : specialGroups) {
            if (!group.empty())
                groups.push_back(std::move(group));
        }
    }
    return groups;
}

void HintButton::showHint()
{
    if (!m_board)
        return;
    std::vector<std::vector<Card*>> groups = hintGroups(*m_board);
    if (groups.empty())
        return;
    // The last hint's shakes end first: the end of a shake clears the board's busy flag,
    // which must hold while this hint shows.
    endShownShakes();
    m_board->setBusy(true);
    if (m_cycle >= static_cast<int>(groups.size()))
        m_cycle = 0;
    const std::vector<Card*>& hint = groups[static_cast<size_t>(m_cycle)];
    ++m_cycle;
    bool shaking = false;
    for (Card* card : hint) {
        if (card->state() == CardState::Selected)
            m_board->deselect();
        card->shake(ShakeRepeats, ShakeInterval);
        shaking = shaking || card->partner() != nullptr;
        m_shown.push_back(card);
    }
    // A card shakes only inside a level area; without one, nothing would ever end the hint.
    if (!shaking)
        m_board->setBusy(false);
}

void HintButton::endShownShakes()
{
    // The remembered cards may belong to a level that has gone since; only cards still on
    // this board's layout or in its undo box are touched.
    std::vector<Card*> live = m_board->allCards();
    if (UndoBox* box = m_board->undoBox()) {
        for (Widget* child : box->children()) {
            if (auto* card = kindCast<Card>(child))
                live.push_back(card);
        }
    }
    for (Card* card : m_shown) {
        if (std::find(live.begin(), live.end(), card) != live.end() && card->partner())
            card->endShakeNow();
    }
    m_shown.clear();
}

}
