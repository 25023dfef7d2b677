/*
 * Sends one fixed command number on a click; with no attributes of its own to read, it registers
 * no attribute function.
 */
#include "adventure/EnterButton.h"

namespace quillory {

namespace {

    constexpr int CommandEnter = 151;

}

const ElementClass EnterButton::elementClass { "kx", "enterbutton", EnterButton::Kind, createElement<EnterButton>,
    nullptr };

EnterButton::EnterButton()
    : CommandButton(Kind)
{
}

bool EnterButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void EnterButton::onClick()
{
    send(CommandEnter);
}

}
