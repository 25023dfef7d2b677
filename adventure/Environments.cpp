/*
 * Applies one child's three textures to the card screen's table image, plate image and card set.
 * The targets come from attributes, and select copies the chosen child's textures into them, so a
 * later change to that child shows only after another select.
 */
#include "adventure/Environments.h"

#include "adventure/Environment.h"
#include "cards/CardSet.h"
#include "xui/AttributeContext.h"
#include "xui/Image.h"

namespace quillory {

namespace {

    void applyEnvironmentsAttributes(AttributeContext& a)
    {
        auto& environments = static_cast<Environments&>(a.element);
        environments.setBackImage(a.reference<Image>("backimage"));
        environments.setPlateImage(a.reference<Image>("plateimage"));
        environments.setCardSet(a.reference<CardSet>("cardset"));
    }

}

const ElementClass Environments::elementClass { "kx", "environments", Environments::Kind,
    createElement<Environments>, applyEnvironmentsAttributes };

Environments::Environments()
    : Group(Kind)
{
}

bool Environments::isKindOf(ElementKind kind) const
{
    return kind == Kind || Group::isKindOf(kind);
}

void Environments::select(int32_t index)
{
    m_selected = index;
    // The index counts this group's items, so the order of the children decides which look a
    // number means.
    const Environment* found = kindCast<Environment>(itemAt(index));
    if (!found)
        return;
    const auto& environment = *found;
    // A texture the environment has left null is passed on as null, not skipped.
    if (m_backImage)
        m_backImage->setTexture(environment.texture(Environment::BackSlot));
    if (m_plateImage)
        m_plateImage->setTexture(environment.texture(Environment::PlateSlot));
    if (m_cardSet) {
        m_cardSet->setSlot(CardSlot::Back, environment.texture(Environment::CardBackSlot));
        // Turned and scaled backs made from the previous chapter's picture would stay.
        m_cardSet->clearCache();
    }
}

}
