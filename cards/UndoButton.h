#pragma once

#include "xui/Button.h"
#include "xui/ElementClass.h"

namespace quillory {

class CardBoard;

// Sends the newest matched pair back to the layout and gives back the score from before
// that match. The undo box belongs to the running level, so it is asked of the board at
// each press.
class UndoButton : public Button {
public:
    static constexpr ElementKind Kind = 161;
    static const ElementClass elementClass;

    UndoButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;

    void setBoard(CardBoard* board) { m_board = board; }
    CardBoard* board() const { return m_board; }

private:
    CardBoard* m_board { nullptr };
};

}
