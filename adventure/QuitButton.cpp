/*
 * Passes a click on to the application as a request to quit. Without an application link the click
 * does nothing.
 */
#include "adventure/QuitButton.h"

#include "xui/ApplicationLink.h"

namespace quillory {

const ElementClass QuitButton::elementClass { "kx", "quitbutton", QuitButton::Kind, createElement<QuitButton>,
    nullptr };

QuitButton::QuitButton()
    : CommandButton(Kind)
{
}

bool QuitButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void QuitButton::onClick()
{
    if (ApplicationLink* link = application())
        link->requestQuit();
}

}
