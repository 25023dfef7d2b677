/*
 * Composes a card's picture from texture layers, back to front, with each later layer laid over
 * what is already there. A special card gets its whole texture and, in certain states, a framed
 * strip image. A playing card gets a base face and then its picture, pips, value and suit, each
 * cut from a sheet by row. A layer whose texture is missing is left out and the rest are still
 * drawn.
 */
#include "cards/CardPicture.h"

#include "cards/CardSet.h"
#include "platform/Surface.h"
#include "platform/SurfaceLayers.h"

namespace quillory {

namespace {

    // Frames of the selection and lock strips.
    constexpr int StripFrameWidth = 52;
    constexpr int StripFrameHeight = 80;
    // A special card's picture grows to this size while a strip frame is shown at (4, 4).
    constexpr int FramedWidth = 60;
    constexpr int FramedHeight = 88;

    // Frames lie side by side in one row, so frame 3 starts at x = 156.
    Rect stripFrame(int frame)
    {
        return { StripFrameWidth * frame, 0, StripFrameWidth, StripFrameHeight };
    }

}

void drawSpecialCard(Surface& image, CardSet& set, CardCategory category, CardState state, int animFrame, float s)
{
    auto layer = [&](int slot) { return set.texture(slot, 0.0f, s, 1.0f); };
    // The picture takes the texture's size here, so this must run before copyFrame, which enlarges
    // it again.
    auto copyWhole = [&](Surface* texture) {
        if (!texture || !texture->surface())
            return;
        image.resize(texture->width(), texture->height(), ResizeMode::Crop);
        drawLayer(*texture, texture->bounds(), image, 0, 0, LayerMode::Copy);
    };
    // The picture grows even when the strip is missing, so its size depends on the state and not
    // on which textures are loaded.
    auto copyFrame = [&](Surface* strip, int frame) {
        image.resize(FramedWidth, FramedHeight, ResizeMode::Crop);
        if (strip)
            drawLayer(*strip, stripFrame(frame), image, 4, 4, LayerMode::Copy);
    };

    switch (category) {
    case CardCategory::Joker:
        copyWhole(layer(CardSlot::Joker));
        if (state == CardState::Selected)
            copyFrame(layer(CardSlot::JokerSelect), animFrame);
        break;
    // A used key shows frame 0 of its strip whatever animFrame says; only the selected key is
    // animated.
    case CardCategory::Key:
        copyWhole(layer(CardSlot::Key));
        if (state == CardState::Selected)
            copyFrame(layer(CardSlot::KeySelect), animFrame);
        else if (state == CardState::Used)
            copyFrame(layer(CardSlot::KeyBack), 0);
        break;
    case CardCategory::Lock:
        copyWhole(layer(CardSlot::Lock));
        if (state == CardState::Used)
            copyFrame(layer(CardSlot::KeyLockAnim), animFrame);
        break;
    case CardCategory::Magnet:
        copyWhole(layer(CardSlot::Magnet));
        if (state == CardState::Selected)
            copyFrame(layer(CardSlot::MagnetSelect), animFrame);
        break;
    // Playing cards leave the picture untouched here; drawCardFace draws them.
    case CardCategory::Fixed:
    case CardCategory::Random:
        break;
    }
}

void drawCardFace(Surface& image, CardSet& set, int value, int suit, CardState state, float s)
{
    Surface* back = set.slot(CardSlot::Back);
    // These are unscaled sizes. Only horizontal measures are multiplied by s below, because the
    // card narrows while it turns and keeps its height.
    const int W = back->width();
    const int H = back->height();
    // A texture without a surface counts as missing, so one null test is enough for each layer
    // below.
    auto layer = [&](int slot) -> Surface* {
        Surface* texture = set.texture(slot, 0.0f, s, 1.0f);
        return texture && texture->surface() ? texture : nullptr;
    };

    Surface* base = nullptr;
    if (state == CardState::Normal || state == CardState::Selected)
        base = layer(CardSlot::Front);
    else if (state == CardState::Hover)
        base = layer(CardSlot::Hover);
    // With this setting on, a hovered card keeps its normal front and the hover texture is blended
    // over it; otherwise the hover texture takes the front's place.
    bool both = set.highlightShowBoth()
        && (state == CardState::Hover || state == CardState::Selected);
    if (both) {
        if (Surface* front = layer(CardSlot::Front))
            drawLayer(*front, front->bounds(), image, 0, 0, LayerMode::Copy);
        if (base)
            drawLayer(*base, base->bounds(), image, 0, 0, LayerMode::Blend);
    } else if (base) {
        drawLayer(*base, base->bounds(), image, 0, 0, LayerMode::Copy);
    }

    // From here on every layer blends onto the face.
    const bool validSuit = suit >= Suit::Spades && suit <= Suit::Diamonds;
    // Values 12, 13 and 14 take three consecutive slots from Jack on, and each texture stacks four
    // suits. In a picture 320 high a row is 80, so suit 2 starts at y = 160.
    if (value >= 12 && value <= 14 && validSuit) {
        if (Surface* picture = layer(CardSlot::Jack + (value - 12))) {
            int rowHeight = picture->height() / 4;
            drawLayer(*picture, { 0, suit * rowHeight, picture->width(), rowHeight }, image,
                static_cast<int>(4.0f * s), set.faceImageTopMargin(), LayerMode::Blend);
        }
    }
    // The pips of an ace to ten lie under the corner glyphs, which stay readable where
    // another card covers the middle.
    if (value >= 1 && value <= CardSlot::PipRowsPerSuit && validSuit) {
        if (Surface* pips = layer(CardSlot::Pips)) {
            int rowHeight = pips->height() / (4 * CardSlot::PipRowsPerSuit);
            // Rows run through all values of one suit before the next suit begins. With ten rows
            // per suit, value 3 of suit 1 is row 12.
            int row = suit * CardSlot::PipRowsPerSuit + value - 1;
            drawLayer(*pips, { 0, row * rowHeight, pips->width(), rowHeight }, image, 0, 0, LayerMode::Blend);
        }
    }
    if ((value >= 1 && value <= 10) || (value >= 12 && value <= 14)) {
        if (Surface* values = layer(CardSlot::Values)) {
            // No card has the value 11, so higher values move down by one to close the gap: 10
            // uses the tenth row and 12 the eleventh.
            int row = value > 11 ? value - 1 : value;
            int rowHeight = values->height() / 13;
            bool oneSuit = set.oneSuit();
            int columnWidth = oneSuit ? values->width() : values->width() / 2;
            // The sheet has two columns, and suits from Hearts on use the second. A one-suit set
            // has a single column across the full width.
            int column = !oneSuit && suit >= Suit::Hearts ? 1 : 0;
            drawLayer(*values, { column * columnWidth, (row - 1) * rowHeight, columnWidth, rowHeight }, image,
                static_cast<int>(static_cast<float>(set.margin(0)) * s), set.margin(1),
                LayerMode::Blend);
        }
    }
    if (validSuit) {
        if (Surface* suits = layer(CardSlot::Suits)) {
            int rowHeight = suits->height() / 5;
            // The first row is kept for the ace of spades alone; every other card uses the row
            // after its suit number.
            int row = value == 1 && suit == Suit::Spades ? 0 : suit + 1;
            int glyphWidth = suits->width();
            // The glyph is aligned to the right edge. Its texture was already fetched at scale s,
            // so its width is not scaled again: W = 100, s = 0.5, margin 6 and glyph width 10 give
            // 50 - 3 - 10 = 37.
            int gx = static_cast<int>(static_cast<float>(W) * s)
                - static_cast<int>(s * static_cast<float>(set.margin(2))) - glyphWidth;
            int gy = H - rowHeight - set.margin(3);
            drawLayer(*suits, { 0, row * rowHeight, glyphWidth, rowHeight }, image, gx, gy, LayerMode::Blend);
        }
    }
}

}
