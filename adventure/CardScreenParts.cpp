/*
 * Locates the card screen's widgets by position and kind, then switches their update and event
 * flags around a sequence. The lookup fills a struct of plain pointers, and the other methods work
 * on those. A sequence holds the layout's children at its start and gives input back at its end.
 */
#include "adventure/CardScreenParts.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/UndoBox.h"
#include "xui/Image.h"

#include <algorithm>

namespace quillory {

namespace {

    template <class T>
    T* childAs(const Container& container, int32_t index)
    {
        return kindCast<T>(container.childAt(index));
    }

    constexpr uint32_t HeldFlags = FlagUpdate | FlagEvents;

}

CardScreenParts CardScreenParts::find(const Container& area)
{
    CardScreenParts parts;
    parts.layout = childAs<Container>(area, 0);
    if (!parts.layout)
        return parts;
    parts.background = childAs<Image>(*parts.layout, 1);
    if (!parts.background)
        return parts;
    for (Widget* child : parts.layout->children()) {
        if (auto* board = kindCast<CardBoard>(child)) {
            parts.board = board;
            break;
        }
    }
    if (!parts.board)
        return parts;
    for (Widget* child : parts.board->children()) {
        if (auto* pile = kindCast<CardPile>(child))
            parts.pile = pile;
        else if (auto* undoBox = kindCast<UndoBox>(child))
            parts.undoBox = undoBox;
    }
    return parts;
}

void CardScreenParts::holdLayoutChildren() const
{
    if (!layout)
        return;
    for (Widget* child : layout->children()) {
        if (child != background)
            child->clearFlags(HeldFlags);
    }
}

void CardScreenParts::releaseLayoutChildren() const
{
    if (!layout)
        return;
    for (Widget* child : layout->children()) {
        if (child != background)
            child->setFlags(HeldFlags, true);
    }
}

// Needs a board: unlike the layout, pile and undo box, it is used without a check.
void CardScreenParts::giveInputBack() const
{
    releaseLayoutChildren();
    board->setRefreshEnabled(true);
    board->setFlags(FlagEvents, true);
    // The pile and undo box are children of the board, so the release above, which walks the
    // layout's own children, does not reach them.
    if (pile)
        pile->setFlags(FlagEvents, true);
    if (undoBox)
        undoBox->setFlags(FlagEvents, true);
}

std::vector<Card*> CardScreenParts::boardCards() const
{
    std::vector<Card*> cards;
    if (!board)
        return cards;
    for (Widget* child : board->children()) {
        if (auto* card = kindCast<Card>(child))
            cards.push_back(card);
    }
    return cards;
}

std::vector<Card*> CardScreenParts::sortedFreeCards() const
{
    std::vector<Card*> cards;
    for (Card* card : boardCards()) {
        // Without a board the list is empty, so this line is not reached with a null board.
        if (!board->isCovered(*card))
            cards.push_back(card);
    }
    // Cards at (10,40), (5,90) and (10,20) come out as (5,90), (10,20), (10,40). Two cards at the
    // same spot have no guaranteed order.
    std::sort(cards.begin(), cards.end(), [](const Card* a, const Card* b) {
        return a->x() != b->x() ? a->x() < b->x() : a->y() < b->y();
    });
    return cards;
}

}
