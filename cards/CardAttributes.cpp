/*
 * Turns a card element's layout attributes into calls on the card's setters. The card set goes in
 * first, because the rotation and the final rectangle both draw on its back texture. A value and
 * suit together make a Fixed card, and otherwise the category text decides what the card is.
 */
#include "cards/CardAttributes.h"

#include "cards/Card.h"
#include "cards/CardSet.h"
#include "xui/AttributeContext.h"

#include <string_view>

namespace quillory {

namespace {

    int parseSuit(std::string_view text)
    {
        if (text == "spades")
            return Suit::Spades;
        if (text == "clubs")
            return Suit::Clubs;
        if (text == "hearts")
            return Suit::Hearts;
        if (text == "diamonds" || text == "diamond")
            return Suit::Diamonds;
        return Suit::None;
    }

    CardCategory parseSpecialCategory(std::string_view text)
    {
        if (text == "joker")
            return CardCategory::Joker;
        if (text == "key")
            return CardCategory::Key;
        if (text == "lock")
            return CardCategory::Lock;
        if (text == "magnet")
            return CardCategory::Magnet;
        // Unknown or empty text is no error: the card becomes Random, the category whose value and
        // suit CardBoard::setDifficulty clears before it deals.
        return CardCategory::Random;
    }

}

void applyCardAttributes(AttributeContext& a)
{
    auto& card = static_cast<Card&>(a.element);
    if (auto* set = static_cast<CardSet*>(a.referenceOfKind("set", CardSet::Kind)))
        card.setCardSet(set);
    card.setOrientation(a.value("orientation") == "faceup" ? Orientation::FaceUp : Orientation::FaceDown);
    if (a.has("rotate"))
        card.setRotation(a.number("rotate"));
    // Both attributes are needed. A card with only a value takes the category branch, where that
    // value is dropped and set to 0.
    if (a.has("value") && a.has("suit")) {
        card.setCategory(CardCategory::Fixed);
        card.setValue(a.integer("value"));
        card.setSuit(parseSuit(a.value("suit")));
    } else {
        card.setCategory(parseSpecialCategory(a.value("category")));
        card.setValue(0);
        card.setSuit(Suit::None);
    }
    // The layout's "x" and "y" name the centre of the card's back.
    CardSet* set = card.cardSet();
    Surface* back = set ? set->slot(CardSlot::Back) : nullptr;
    if (back && back->surface()) {
        card.setRect(card.x() - back->width() / 2, card.y() - back->height() / 2, back->width(), back->height(),
            Notify::Yes);
    }
}

}
