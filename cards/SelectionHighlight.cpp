#include "cards/SelectionHighlight.h"

#include "cards/Card.h"
#include "cards/CardSet.h"
#include "cards/WorldBounds.h"
#include "platform/Painter.h"
#include "xui/Container.h"

#include <vector>

namespace quillory {

namespace {

    bool isCard(const Element* element)
    {
        return element && element->isKindOf(Card::Kind);
    }

    void collectSelected(const Container& container, std::vector<const Card*>& selected)
    {
        for (Widget* child : container.children()) {
            if (isCard(child) && static_cast<Card*>(child)->state() == CardState::Selected
                && !static_cast<Card*>(child)->isSpecial())
                selected.push_back(static_cast<Card*>(child));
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
        if (Surface* rotated = set->texture(CardSlot::Select, card.rotation(), 1.0f, 1.0f)) {
            w = rotated->width();
            h = rotated->height();
        }
    }
    const Rect& world = worldBounds(card);
    int cx = world.x + world.w / 2;
    int cy = world.y + world.h / 2;
    return { cx - w / 2, cy - h / 2, w, h };
}

void SelectionHighlight::render(const Container& board, Painter& painter, int32_t offsetX, int32_t offsetY)
{
    std::vector<const Card*> selected;
    collectSelected(board, selected);
    for (Widget* child : board.children()) {
        if (!child->isKindOf(Container::Kind) || !child->hasFlags(FlagRender))
            continue;
        auto* container = static_cast<Container*>(child);
        collectSelected(*container, selected);
        for (Widget* inner : container->children()) {
            if (inner->isKindOf(Container::Kind) && inner->hasFlags(FlagRender))
                collectSelected(*static_cast<Container*>(inner), selected);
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
        picture->setAlpha(static_cast<int>(card->alpha() * 255.0f));
        painter.blit(*picture, highlight.x - offsetX, highlight.y - offsetY);
    }
}

}
