#pragma once

#include "xui/ElementClass.h"
#include "xui/Group.h"

#include <cstdint>

namespace quillory {

class CardSet;
class Image;

// The chapters' looks ("kx:environments"): one Environment child per chapter, in chapter
// order, and the three things of the card screen they dress: the table picture, the
// plate picture and the card set whose backs change with the chapter.
class Environments : public Group {
public:
    static constexpr ElementKind Kind = 114;
    static const ElementClass elementClass;

    Environments();

    bool isKindOf(ElementKind kind) const override;

    void setBackImage(Image* image) { m_backImage = image; }
    Image* backImage() const { return m_backImage; }
    void setPlateImage(Image* image) { m_plateImage = image; }
    Image* plateImage() const { return m_plateImage; }
    void setCardSet(CardSet* cardSet) { m_cardSet = cardSet; }
    CardSet* cardSet() const { return m_cardSet; }

    // Dresses the card screen in chapter `index`: the table, the plate and the card backs
    // take that environment's textures. A child that is missing or is no Environment
    // changes nothing but the stored index; a missing target is skipped.
    void select(int32_t index);
    int32_t selected() const { return m_selected; }

private:
    Image* m_backImage { nullptr };
    Image* m_plateImage { nullptr };
    CardSet* m_cardSet { nullptr };
    int32_t m_selected { 0 };
};

}
