/*
 * Registers the main menu as a plain container, with no attribute reader of its own.
 */
#include "adventure/MainMenu.h"

namespace quillory {

const ElementClass MainMenu::elementClass { "kx", "mainmenu", MainMenu::Kind, createElement<MainMenu> };

MainMenu::MainMenu()
    : Container(Kind)
{
}

bool MainMenu::isKindOf(ElementKind kind) const
{
    return kind == Kind || Container::isKindOf(kind);
}

}
