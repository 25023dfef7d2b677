/*
 * On a click, hides the widget in the underlay slot and then sends command 223. That widget is
 * named by the "underlay" attribute and looked up as a reference when the attributes are applied
 * to the button.
 */
#include "adventure/EyeSpyOk.h"

#include "adventure/Visibility.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    constexpr int CommandLeaveEyeSpy = 223;

void applyEyeSpyOkAttributes(AttributeContext& a)
{
    auto& button = static_cast<EyeSpyOk&>(a.element);
    button.setSlot(ButtonSlot::Underlay, a.reference<Widget>("underlay"));
}

}

const ElementClass EyeSpyOk::elementClass { "kx", "eyespyok", EyeSpyOk::Kind, createElement<EyeSpyOk>,
    applyEyeSpyOkAttributes };

EyeSpyOk::EyeSpyOk()
    : CommandButton(Kind)
{
}

bool EyeSpyOk::isKindOf(ElementKind kind) const
{
    return kind == Kind || CommandButton::isKindOf(kind);
}

void EyeSpyOk::onClick()
{
    hideElement(slot(ButtonSlot::Underlay));
    send(CommandLeaveEyeSpy);
}

}
