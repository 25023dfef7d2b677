/*
 * Opens the menu panel over the card screen by changing the linked elements first and sending the
 * command afterwards. The overlay can come from the button's own attribute or from wirePanelById,
 * which finds the button because it was remembered while its attributes were read.
 */
#include "adventure/MenuButton.h"

#include "adventure/PanelWiring.h"
#include "adventure/Visibility.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    constexpr int CommandOpenMenu = 154;

void applyMenuButtonAttributes(AttributeContext& a)
{
    auto& button = static_cast<MenuButton&>(a.element);
    rememberPanelButton(a);
    button.setSlot(ButtonSlot::Underlay, a.reference<Widget>("underlay"));
    button.setSlot(ButtonSlot::Overlay, a.reference<Widget>("overlay"));
}

}

const ElementClass MenuButton::elementClass { "kx", "menubutton", MenuButton::Kind, createElement<MenuButton>,
    applyMenuButtonAttributes };

MenuButton::MenuButton()
    : CommandButton(Kind)
{
}

bool MenuButton::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void MenuButton::onClick()
{
    hideElement(slot(ButtonSlot::Board));
    freezeElement(slot(ButtonSlot::Underlay));
    showElement(slot(ButtonSlot::Overlay));
    send(CommandOpenMenu);
    // Leaves the button in its normal state for when the screen returns.
    setState(static_cast<int>(ButtonState::Normal));
}

}
