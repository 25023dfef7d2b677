#pragma once

#include "cards/CardGameHost.h"
#include "xui/ElementClass.h"
#include "xui/ValueDisplay.h"

namespace quillory {

class CardBoard;

// The number of pairs the player can take right now: disjoint pairs of equal value among
// the board's free playing cards and the top face-up cards of the pile. The board asks it
// to count again whenever the layout changes.
class MatchesAvailableLabel : public ValueDisplay, public MatchesDisplay {
public:
    static constexpr ElementKind Kind = 142;
    static const ElementClass elementClass;

    MatchesAvailableLabel();
    bool isKindOf(ElementKind kind) const override;
    std::string text() const override;
    void recount() override;

    void setBoard(CardBoard* board) { m_board = board; }
    CardBoard* board() const { return m_board; }
    int count() const { return m_count; }

private:
    CardBoard* m_board { nullptr };
    int m_count { 0 };
};

}
