/*
 * Turns a click into a single command sent through CommandButton; the button changes no element
 * itself and has no attribute reader of its own.
 */
#include "adventure/MapMainMenuButton.h"

namespace quillory {

namespace {

    constexpr int CommandToMainMenu = 152;

}

const ElementClass MapMainMenuButton::elementClass { "kx", "mapmainmenubutton", MapMainMenuButton::Kind, createElement<MapMainMenuButton>,
    nullptr };

MapMainMenuButton::MapMainMenuButton()
    : CommandButton(Kind)
{
}

bool MapMainMenuButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void MapMainMenuButton::onClick()
{
    send(CommandToMainMenu);
}

}
