#pragma once

#include "platform/Surface.h"
#include "xui/ElementClass.h"
#include "xui/Resource.h"

#include <array>
#include <map>
#include <memory>
#include <utility>

namespace quillory {

// The texture slots of a card design that the game reads by number.
namespace CardSlot {
    constexpr int Back = 0;
    constexpr int Front = 1;
    constexpr int Hover = 2;
    constexpr int Select = 3;
    constexpr int Jack = 4;
    constexpr int Queen = 5;
    constexpr int King = 6;
    constexpr int Values = 7;
    constexpr int Suits = 8;
    // The middle of the number cards: one 52 x 80 picture per suit and value (ace to ten),
    // suit by suit, drawn over the front under the corner glyphs.
    constexpr int Pips = 9;
    constexpr int PipRowsPerSuit = 10;
    constexpr int Joker = 52;
    constexpr int JokerSelect = 53;
    constexpr int Key = 54;
    constexpr int KeySelect = 55;
    constexpr int KeyBack = 56;
    constexpr int Lock = 57;
    constexpr int KeyLockAnim = 58;
    constexpr int Magnet = 59;
    constexpr int MagnetSelect = 60;
    constexpr int PilePlate = 61;
    constexpr int ReservePlate = 62;
    constexpr int UndoPlate = 63;
    constexpr int UndoBar = 64;
    constexpr int Count = 65;
}

// One card design ("kx:cardset"): the textures of backs, faces, glyph strips, special
// cards and plates, the glyph margins, and a cache of rotated and x-scaled variants.
class CardSet : public Resource {
public:
    static constexpr ElementKind Kind = 101;
    static const ElementClass elementClass;

    CardSet();
    ~CardSet() override;

    bool isKindOf(ElementKind kind) const override;

    // The textures belong to the document; out-of-range slots are ignored.
    void setSlot(int slot, Surface* texture);
    Surface* slot(int slot) const;
    // The plain texture for angle 0 and scales 1, else the variant for (angle, xScale),
    // made on first use and kept until clearCache. All callers pass yScale 1.
    Surface* texture(int slot, float angle, float xScale, float yScale);
    void clearCache();
    // The number of variants made so far, over all slots.
    size_t cachedCount() const;

    // The picture of a playing card showing its back at `rotation` degrees, as the first
    // card composed it, or null. Every card lying face down at the same angle shows the
    // same picture, so the cards of a level share one per angle instead of composing and
    // rotating their backs one by one. Kept until clearCache or a new back texture.
    const Surface* backPicture(float rotation) const;
    void keepBackPicture(float rotation, const Surface& picture);
    size_t backPictureCount() const { return m_backPictures.size(); }

    void setMargin(int index, int value);
    int margin(int index) const;
    void setFaceImageTopMargin(int value) { m_faceImageTopMargin = value; }
    int faceImageTopMargin() const { return m_faceImageTopMargin; }
    void setUndoPlateMargins(int left, int top);
    int undoPlateLeftMargin() const { return m_undoPlateLeftMargin; }
    int undoPlateTopMargin() const { return m_undoPlateTopMargin; }
    void setOneSuit(bool value) { m_oneSuit = value; }
    bool oneSuit() const { return m_oneSuit; }
    void setHighlightShowBoth(bool value) { m_highlightShowBoth = value; }
    bool highlightShowBoth() const { return m_highlightShowBoth; }

    // The x-scales the turn-over passes through; the level area makes them in advance.
    static std::vector<float> turnOverScales();
    // Makes the variants of every turn-over scale for the slots cards turn with.
    void prepareTurnOverVariants();

private:
    using VariantKey = std::pair<float, float>;

    std::array<Surface*, CardSlot::Count> m_slots {};
    std::array<std::map<VariantKey, std::unique_ptr<Surface>>, CardSlot::Count> m_cache;
    std::map<float, std::unique_ptr<Surface>> m_backPictures;
    std::array<int, 4> m_margins {};
    int m_faceImageTopMargin { 0 };
    int m_undoPlateLeftMargin { 0 };
    int m_undoPlateTopMargin { 0 };
    bool m_oneSuit { false };
    bool m_highlightShowBoth { false };
};

}
