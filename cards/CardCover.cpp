/*
 * Finds whether a card is hidden, by testing outlines stored as ghosts first and then the cards
 * that come later in the child order.
 */
#include "cards/CardCover.h"

#include "cards/Card.h"
#include "xui/Container.h"

#include <algorithm>

namespace quillory {

bool CardCover::byCards(const Container& container, const Card& card)
{
    // The walk runs from the front-most child down and ends at the card itself, since what comes
    // before it lies beneath.
    for (int32_t i = container.count() - 1; i >= 0; --i) {
        Widget* child = container.childAt(i);
        if (child == &card)
            return false;
        auto* other = kindCast<Card>(child);
        if (!other)
            continue;
        if (!other->rect().intersects(card.rect()))
            continue;
        if (OrientedBox::of(*other).overlaps(OrientedBox::of(card)))
            return true;
    }
    return false;
}

bool CardCover::covered(const Container& board, const Card& card) const
{
    // A ghost must have a strictly higher index: one at 5 can cover a card at 4, but not one at 5.
    int index = 0;
    if (auto* container = kindCast<Container>(card.parent()))
        index = container->indexOf(&card);
    OrientedBox box = OrientedBox::of(card);
    for (const Ghost& ghost : m_ghosts) {
        if (ghost.index > index && ghost.shape.overlaps(box))
            return true;
    }
    return byCards(board, card);
}

void CardCover::addGhost(const OrientedBox& shape, int index)
{
    m_ghosts.push_back({ shape, index });
}

void CardCover::removeGhost(const OrientedBox& shape)
{
    m_ghosts.erase(std::remove_if(m_ghosts.begin(), m_ghosts.end(),
                       [&](const Ghost& ghost) { return ghost.shape == shape; }),
        m_ghosts.end());
}

}
