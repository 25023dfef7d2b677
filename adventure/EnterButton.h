#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// The main menu's play button: onward to the map, or to the name entry without a player.
class EnterButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 112;
    static const ElementClass elementClass;

    EnterButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
