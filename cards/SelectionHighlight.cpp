/*
 * Finds the selected cards down to two container levels below the board and blits their design's
 * selection picture over each. Collecting comes first and drawing second, so no highlight is drawn
 * until the whole search is done. area() gives the place in world coordinates, and render() takes
 * the offset off.
 */
#include "cards/SelectionHighlight.h"

#include "cards/Card.h"
#include "cards/CardSet.h"
#include "cards/WorldBounds.h"
#include "platform/Painter.h"
#include "xui/Container.h"

#include <vector>

namespace quillory {

namespace {

    // Looks at direct children only; render() calls it again for each deeper level.
    void collectSelected(const Container& container, std::vector<const Card*>& selected)
    {
        for (Widget* child : container.children()) {
            auto* card = kindCast<Card>(child);
            if (card && card->state() == CardState::Selected && !card->isSpecial())
                selected.push_back(card);
        }
    }

}

Rect SelectionHighlight::area(const Card& card)
{
    CardSet* set = card.cardSet();
    Surface* select = set ? set->slot(CardSlot::Select) : nullptr;
    if (!select || !select->surface())
        return {};
    int w = select->width();
    int h = select->height();
    if (card.rotation() != 0.0f) {
        // A turned picture needs a larger upright rectangle, so its own size replaces the plain
        // one. If there is no turned picture, the plain size stays.
        if (Surface* rotated = set->texture(CardSlot::Select, card.rotation(), 1.0f, 1.0f)) {
            w = rotated->width();
            h = rotated->height();
        }
    }
    const Rect& world = worldBounds(card);
    int cx = world.x + world.w / 2;
    int cy = world.y + world.h / 2;
    // For a card 52 wide at x 100 the centre is 126, and a picture 60 wide starts at 96, 4 pixels
    // out on both sides.
    return { cx - w / 2, cy - h / 2, w, h };
}

void SelectionHighlight::render(const Container& board, Painter& painter, int32_t offsetX, int32_t offsetY)
{
    std::vector<const Card*> selected;
    collectSelected(board, selected);
    for (Widget* child : board.children()) {
        auto* container = kindCast<Container>(child);
        if (!container || !child->hasFlags(FlagRender))
            continue;
        collectSelected(*container, selected);
        for (Widget* inner : container->children()) {
            auto* innerContainer = kindCast<Container>(inner);
            if (innerContainer && inner->hasFlags(FlagRender))
                collectSelected(*innerContainer, selected);
        }
    }
    for (const Card* card : selected) {
        CardSet* set = card->cardSet();
        if (!set)
            continue;
        Surface* picture = card->rotation() != 0.0f ? set->texture(CardSlot::Select, card->rotation(), 1.0f, 1.0f)
                                                    : set->slot(CardSlot::Select);
        if (!picture || !picture->surface())
            continue;
        Rect highlight = area(*card);
        // Cards of one design share this picture, so the alpha is set anew before each blit.
        picture->setAlpha(static_cast<int>(card->alpha() * 255.0f));
        painter.blit(*picture, highlight.x - offsetX, highlight.y - offsetY);
    }
}

}
