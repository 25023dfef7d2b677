#pragma once

#include "xui/Button.h"
#include "xui/ElementClass.h"

#include <vector>

namespace quillory {

class Card;
class CardBoard;

// The card screen's hint: shakes a group of free cards of one value (or, with no pair in
// sight, the free special cards of one kind). Each hint costs points; repeated hints walk
// through the groups in ascending order of value and start again after the last.
class HintButton : public Button {
public:
    static constexpr ElementKind Kind = 125;
    static const ElementClass elementClass;
    static constexpr int Penalty = 500;

    HintButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;

    void setBoard(CardBoard* board) { m_board = board; }
    CardBoard* board() const { return m_board; }
    // Shows the next hint without a penalty; the automatic hint calls it too.
    void showHint();
    // Forgets the cards of the last hint, whose level is ending.
    void clearShown() { m_shown.clear(); }
    const std::vector<Card*>& shown() const { return m_shown; }
    int cycle() const { return m_cycle; }

    // The groups a hint can show on `board`, in the order the hints walk through them.
    static std::vector<std::vector<Card*>> hintGroups(const CardBoard& board);

private:
    // Ends the shaking of the last hint's cards that are still on the layout.
    void endShownShakes();

    CardBoard* m_board { nullptr };
    std::vector<Card*> m_shown;
    int m_cycle { 0 };
};

}
