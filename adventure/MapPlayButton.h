#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// The map's play button: opens the stage the player stands at.
class MapPlayButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 141;
    static const ElementClass elementClass;

    MapPlayButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
    // The hand only while the button can be pressed.
    bool updateCursor(Cursor* cursor) override;
};

}
