#pragma once

#include "cards/CardTypes.h"

namespace quillory {

class CardSet;
class Surface;

// The layers of a card's picture, drawn from its card set's textures at horizontal scale
// `s` (below 1 while the card turns over) onto a cleared picture of the back's size.

// A special card (joker, key, lock, magnet): its whole texture, and over it the strip frame
// `animFrame` of its state, for which the picture grows to the framed size.
void drawSpecialCard(Surface& image, CardSet& set, CardCategory category, CardState state, int animFrame, float s);
// The face of a playing card: the face for its state, the picture of a jack, queen or king,
// the pips of an ace to ten, the corner value and the suit glyph.
void drawCardFace(Surface& image, CardSet& set, int value, int suit, CardState state, float s);

}
