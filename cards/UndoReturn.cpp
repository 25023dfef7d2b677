/*
 * Ends an undo by moving the pair from the box to its recorded parents, then restoring rotation
 * and position. Both cards are inserted before either is placed, and a joker's swept cards follow
 * once the pair is back, because each index counts on the cards already returned.
 */
#include "cards/UndoReturn.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "xui/Container.h"

namespace quillory {

void returnPairToLayout(Container& box, UndoEntry& older, UndoEntry& newer, CardBoard* board)
{
    // The newer card goes back first, into a layout still without the older one.
    int newerIndex = newer.index;
    // With the older card at 3 and the newer at 5, the newer goes in at 4, and inserting the older
    // at 3 pushes it up to 5.
    if (older.index >= 0 && older.parent == newer.parent && newerIndex >= 0 && older.index < newerIndex)
        --newerIndex;

    auto putBack = [](Card& card, Container* parent, int index) {
        if (!parent)
            return false;
        if (index < 0)
            parent->add(&card);
        else
            parent->insertAt(&card, index);
        return true;
    };
    for (UndoEntry* entry : { &newer, &older }) {
        Card& card = *entry->card;
        box.remove(&card);
        if (card.category() == CardCategory::Key || card.category() == CardCategory::Lock)
            card.setState(CardState::Normal);
        int index = entry == &newer ? newerIndex : entry->index;
        if (!putBack(card, entry->parent, index)) {
            // A card with no layout to return to stays in the box rather than being lost.
            box.add(&card);
        }
    }
    for (UndoEntry* entry : { &newer, &older }) {
        Card& card = *entry->card;
        card.setRotation(entry->rotation);
        // Only the corner of `origin` is used; the card keeps its present size.
        card.setRect(entry->origin.x, entry->origin.y, card.width(), card.height(), Notify::Yes);
        // Only cards that lay directly on the board have a ghost lifted here.
        if (board && entry->parent == board)
            board->removeGhost(entry->shape);
    }
    if (older.card->category() == CardCategory::Joker) {
        for (auto it = newer.extras.rbegin(); it != newer.extras.rend(); ++it) {
            Card& card = *it->card;
            box.remove(&card);
            if (!putBack(card, it->parent, it->index))
                box.add(&card);
            card.setFlags(FlagsVisible, true);
            card.setRotation(it->rotation);
            card.setRect(it->origin.x, it->origin.y, card.width(), card.height(), Notify::Yes);
        }
    }
    newer.card->invalidateSelf();
    older.card->invalidateSelf();
}

}
