#pragma once

#include <vector>

namespace quillory {

class Card;
class CardBoard;
class CardPile;
class Container;
class Image;
class UndoBox;

// The elements of the card screen that the level area's sequences drive. Every pointer
// refers into the level area's subtree and is never deleted through here.
struct CardScreenParts {
    Container* layout { nullptr };
    Image* background { nullptr };
    CardBoard* board { nullptr };
    CardPile* pile { nullptr };
    UndoBox* undoBox { nullptr };

    // Finds the parts below `area`: its child 0 as layout when it is a container, the
    // layout's child 1 as background when it is an image, the layout's first card board,
    // and the last pile and the last undo box among the board's children. Stops at the
    // first part that is missing, leaving it and the rest null.
    static CardScreenParts find(const Container& area);

    // Layout, background and board are known: a sequence can run.
    bool complete() const { return layout && background && board; }

    // While a sequence runs, no element of the layout but the table picture updates or
    // takes input; the table picture keeps updating so that it can fade in.
    void holdLayoutChildren() const;
    void releaseLayoutChildren() const;
    // At the end of a sequence: the layout's children take updates and input again, the
    // board looks at its free cards again, and the board, pile and undo box take presses.
    void giveInputBack() const;

    // The board's card children, in child order.
    std::vector<Card*> boardCards() const;
    // The board's card children that no other card covers, ascending by x, then by y.
    std::vector<Card*> sortedFreeCards() const;
};

}
