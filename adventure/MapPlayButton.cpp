/*
 * Sends one command on a click and lets the button's state decide whether CommandButton may handle
 * the cursor.
 */
#include "adventure/MapPlayButton.h"

namespace quillory {

namespace {

    constexpr int CommandPlayStage = 150;

}

const ElementClass MapPlayButton::elementClass { "kx", "mapplaybutton", MapPlayButton::Kind, createElement<MapPlayButton>,
    nullptr };

MapPlayButton::MapPlayButton()
    : CommandButton(Kind)
{
}

bool MapPlayButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void MapPlayButton::onClick()
{
    send(CommandPlayStage);
}

bool MapPlayButton::updateCursor(Cursor* cursor)
{
    // A disabled button answers false before the base class is asked; in every other state the
    // base decides.
    if (state() == static_cast<int>(ButtonState::Disabled))
        return false;
    return CommandButton::updateCursor(cursor);
}

}
