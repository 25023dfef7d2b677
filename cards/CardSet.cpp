/*
 * Fills a card design from its element's attributes and hands out its textures by slot number. The
 * slots hold borrowed pointers, while the set owns the rotated or narrowed copies that texture()
 * makes on demand and the card backs kept per angle. Both caches find their entries by exact float
 * equality, so a caller has to ask with the very same value each time. clearCache destroys the
 * cached surfaces, so pointers to them must not be held across it.
 */
#include "cards/CardSet.h"

#include "platform/SurfaceLayers.h"
#include "xui/AttributeContext.h"

#include <cmath>

namespace quillory {

namespace {

    // The texture attributes and the slot each fills.
    struct TextureAttribute {
        const char* name;
        int slot;
    };

    constexpr TextureAttribute TextureAttributes[] = {
        { "texback", CardSlot::Back },
        { "texfront", CardSlot::Front },
        { "texhover", CardSlot::Hover },
        { "texselect", CardSlot::Select },
        { "texjack", CardSlot::Jack },
        { "texqueen", CardSlot::Queen },
        { "texking", CardSlot::King },
        { "texvalues", CardSlot::Values },
        { "texsuits", CardSlot::Suits },
        { "texpips", CardSlot::Pips },
        { "texjoker", CardSlot::Joker },
        { "texjokerselect", CardSlot::JokerSelect },
        { "texkey", CardSlot::Key },
        { "texkeyselect", CardSlot::KeySelect },
        { "texkeyback", CardSlot::KeyBack },
        { "texlock", CardSlot::Lock },
        { "texkeylockanim", CardSlot::KeyLockAnim },
        { "texmagnet", CardSlot::Magnet },
        { "texmagnetselect", CardSlot::MagnetSelect },
        { "texpileplate", CardSlot::PilePlate },
        { "texreserveplate", CardSlot::ReservePlate },
        { "texundoplate", CardSlot::UndoPlate },
        { "texundobar", CardSlot::UndoBar },
    };

    bool isTrue(std::string_view text)
    {
        // Only the exact lower-case word counts; "True" and "1" read as false.
        return text == "true";
    }

    void applyCardSetAttributes(AttributeContext& a)
    {
        auto& set = static_cast<CardSet&>(a.element);
        for (const TextureAttribute& attribute : TextureAttributes) {
            // A texture attribute that is absent leaves its slot as it was, null in a new set,
            // while the margins and flags below are set on each run.
            if (a.has(attribute.name))
                set.setSlot(attribute.slot, a.texture(attribute.name));
        }
        set.setMargin(0, a.coordinate("leftmargin"));
        set.setMargin(1, a.coordinate("topmargin"));
        set.setMargin(2, a.coordinate("rightmargin"));
        set.setMargin(3, a.coordinate("bottommargin"));
        set.setFaceImageTopMargin(a.coordinate("faceimagetopmargin"));
        set.setUndoPlateMargins(a.coordinate("undoplateleftmargin"), a.coordinate("undoplatetopmargin"));
        set.setOneSuit(isTrue(a.value("onesuit")));
        // The attribute is spelled this way in every card design document.
        set.setHighlightShowBoth(isTrue(a.value("higlightCardShowBoth")));
    }

    bool validSlot(int slot)
    {
        // Slots index the arrays after a cast to size_t, which would turn a negative number into a
        // huge index, so both bounds are tested first.
        return slot >= 0 && slot < CardSlot::Count;
    }

}

const ElementClass CardSet::elementClass { "kx", "cardset", CardSet::Kind, createElement<CardSet>,
    applyCardSetAttributes };

CardSet::CardSet()
    : Resource(Kind)
{
}

CardSet::~CardSet() = default;

bool CardSet::isKindOf(ElementKind kind) const
{
    return kind == Kind || Resource::isKindOf(kind);
}

void CardSet::setSlot(int slot, Surface* texture)
{
    if (!validSlot(slot))
        return;
    // The backs shared so far show the old texture (or the old pixels of this one).
    if (slot == CardSlot::Back)
        m_backPictures.clear();
    m_slots[static_cast<size_t>(slot)] = texture;
}

Surface* CardSet::slot(int slot) const
{
    return validSlot(slot) ? m_slots[static_cast<size_t>(slot)] : nullptr;
}

Surface* CardSet::texture(int slot, float angle, float xScale, float yScale)
{
    if (!validSlot(slot))
        return nullptr;
    Surface* plain = m_slots[static_cast<size_t>(slot)];
    // An unrotated, full-size request gets the slot's own texture and adds no cache entry.
    if (angle == 0.0f && xScale == 1.0f && yScale == 1.0f)
        return plain;
    if (!plain)
        return nullptr;
    auto& variants = m_cache[static_cast<size_t>(slot)];
    // yScale is not part of the key: two calls that differ only in it would share the variant made
    // first.
    VariantKey key { angle, xScale };
    auto found = variants.find(key);
    if (found != variants.end())
        return found->second.get();
    SDL_Surface* made = rotoZoomedCopy(*plain, angle, xScale, yScale);
    // A failed copy is not remembered, so the next request for the same key tries again.
    if (!made)
        return nullptr;
    auto variant = std::make_unique<Surface>(made);
    // Taken before the move empties the unique_ptr. The Surface keeps its heap address while the
    // map grows, so the pointer holds until the variant is erased.
    Surface* result = variant.get();
    variants.emplace(key, std::move(variant));
    return result;
}

void CardSet::clearCache()
{
    for (auto& variants : m_cache)
        variants.clear();
    m_backPictures.clear();
}

const Surface* CardSet::backPicture(float rotation) const
{
    // Angles are not normalised: 0 and 360 degrees are separate entries.
    auto found = m_backPictures.find(rotation);
    return found != m_backPictures.end() ? found->second.get() : nullptr;
}

void CardSet::keepBackPicture(float rotation, const Surface& picture)
{
    if (!picture.surface())
        return;
    auto kept = std::make_unique<Surface>();
    kept->share(picture);
    // A second picture for the same angle destroys the first, and pointers backPicture gave out
    // for it end there.
    m_backPictures[rotation] = std::move(kept);
}

size_t CardSet::cachedCount() const
{
    size_t total = 0;
    for (const auto& variants : m_cache)
        total += variants.size();
    return total;
}

void CardSet::setMargin(int index, int value)
{
    if (index >= 0 && index < 4)
        m_margins[static_cast<size_t>(index)] = value;
}

int CardSet::margin(int index) const
{
    return index >= 0 && index < 4 ? m_margins[static_cast<size_t>(index)] : 0;
}

void CardSet::setUndoPlateMargins(int left, int top)
{
    m_undoPlateLeftMargin = left;
    m_undoPlateTopMargin = top;
}

std::vector<float> CardSet::turnOverScales()
{
    // The same float steps as the card's turn-over, so that the keys match exactly.
    std::vector<float> scales;
    // Each step moves the phase by 0.24: phases 0.24, 0.48, 0.72 and 0.96 give scales of about
    // 0.52, 0.04, 0.44 and 0.92, and 1.2 ends the loop. Multiplying a step number instead of
    // summing could round differently and miss the cached keys.
    float flipTime = 0.0f;
    for (;;) {
        flipTime += 0.06f;
        float phase = flipTime * 4.0f;
        if (phase >= 1.0f)
            break;
        scales.push_back(phase <= 0.5f ? (0.5f - phase) * 2.0f : (phase - 0.5f) * 2.0f);
    }
    return scales;
}

void CardSet::prepareTurnOverVariants()
{
    // Variants of earlier textures go first, so the slots have to be filled before this call. An
    // empty slot adds nothing; with all eighteen listed slots filled, the four scales make 72
    // variants.
    clearCache();
    static constexpr int TurningSlots[] = { 52, 53, 54, 55, 56, 57, 58, 59, 60, 0, 1, 2, 4, 5, 6, 7, 8, 9 };
    for (float scale : turnOverScales()) {
        for (int slot : TurningSlots)
            texture(slot, 0.0f, scale, 1.0f);
    }
}

}
