/*
 * Passes a click on to the Application, which asks the question about leaving. A button with no
 * Application linked ignores the click.
 */
#include "adventure/MainMenuButton.h"

#include "xui/ApplicationLink.h"

namespace quillory {

const ElementClass MainMenuButton::elementClass { "kx", "mainmenubutton", MainMenuButton::Kind, createElement<MainMenuButton>,
    nullptr };

MainMenuButton::MainMenuButton()
    : CommandButton(Kind)
{
}

bool MainMenuButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void MainMenuButton::onClick()
{
    if (ApplicationLink* link = application())
        link->askToLeave();
}

}
