#pragma once

#include "cards/OrientedBox.h"

#include <cstddef>
#include <vector>

namespace quillory {

class Card;
class Container;

// Which of a board's cards lie under others. A card is covered where a card after it in
// its container's child order overlaps its outline, or where a ghost does: the outline a
// magnet leaves behind among the cards, which keeps what lay under the magnet covered while
// the magnet's pulled card flies to that place.
class CardCover {
public:
    // Only the cards after `card` among `container`'s children count, never the ghosts.
    static bool byCards(const Container& container, const Card& card);
    // The ghosts of a higher child index than `card`'s and the cards after it in `board`.
    bool covered(const Container& board, const Card& card) const;

    void addGhost(const OrientedBox& shape, int index);
    // Removes every ghost of exactly that outline.
    void removeGhost(const OrientedBox& shape);
    void clearGhosts() { m_ghosts.clear(); }
    size_t ghostCount() const { return m_ghosts.size(); }

private:
    struct Ghost {
        OrientedBox shape;
        int index;
    };

    std::vector<Ghost> m_ghosts;
};

}
