#include "cards/MagnetLanding.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "xui/Container.h"

#include <algorithm>
#include <memory>

namespace quillory {

void landMagnetPair(Container& box, const UndoEntry& magnet, UndoEntry& pulledEntry, CardBoard* board, const Rect& slot)
{
    if (board && magnet.parent == board)
        board->removeGhost(magnet.shape);
    Card& pulled = *pulledEntry.card;
    box.remove(&pulled);
    if (pulledEntry.parent) {
        // The pulled card takes the magnet's place on the layout, among the cards both
        // left behind; the move tells the board to find its free cards again.
        if (pulledEntry.index < 0)
            pulledEntry.parent->add(&pulled);
        else
            pulledEntry.parent->insertAt(&pulled, std::max(0, indexWithoutPartner(magnet, pulledEntry)));
        int cx = magnet.origin.x + magnet.origin.w / 2;
        int cy = magnet.origin.y + magnet.origin.h / 2;
        pulled.setRect(cx - pulled.width() / 2, cy - pulled.height() / 2, pulled.width(), pulled.height(),
            Notify::Yes);
        pulled.invalidateSelf();
    } else {
        // Nowhere to go back to: the card stays in the box rather than being lost.
        box.add(&pulled);
    }
    auto replacement = std::make_unique<Card>();
    replacement->setCategory(pulled.category());
    replacement->setCardSet(pulled.cardSet());
    replacement->setValue(0);
    replacement->setSuit(Suit::None);
    replacement->setOrientation(Orientation::FaceUp);
    replacement->setRect(slot.x, slot.y, replacement->width(), replacement->height(), Notify::No);
    pulledEntry.replacement = replacement.release();
    box.add(pulledEntry.replacement);
    pulledEntry.replacement->invalidateSelf();
}

}
