#pragma once

#include "xui/Button.h"
#include "xui/ElementClass.h"

namespace quillory {

class CardBoard;

// Asks for the shuffle: the free cards turn down, the values still in play are dealt out
// again and the cards turn up. A shuffle costs no points but adds 30 seconds to the clock.
class ShuffleButton : public Button {
public:
    static constexpr ElementKind Kind = 159;
    static const ElementClass elementClass;
    static constexpr int ClockPenaltySeconds = 30;

    ShuffleButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;

    void setBoard(CardBoard* board) { m_board = board; }
    CardBoard* board() const { return m_board; }

private:
    CardBoard* m_board { nullptr };
};

}
