#pragma once

namespace quillory {

class AttributeContext;

// Reads a card's layout attributes: its card set, side, rotation, and either a value and
// suit or a special category, then centres the card on the layout's point.
void applyCardAttributes(AttributeContext& a);

}
