#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// The map's button back to the main menu.
class MapMainMenuButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 140;
    static const ElementClass elementClass;

    MapMainMenuButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
