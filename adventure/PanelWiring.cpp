/*
 * Links panels to buttons while a document is read, in two halves that meet in the attribute
 * state. One half stores the latest button of each of three kinds; the other turns a panel's id
 * into a kind and fetches that button. A button must therefore be read before its panel.
 */
#include "adventure/PanelWiring.h"

#include "adventure/InstructionsButton.h"
#include "adventure/MenuButton.h"
#include "adventure/PauseButton.h"
#include "xui/AttributeContext.h"

namespace quillory {

namespace {

    // The button kind whose last instance a panel of this id belongs to; 0 for none.
    ElementKind buttonKindForPanel(std::string_view id)
    {
        if (id == "menudlg")
            return MenuButton::Kind;
        if (id == "pauseoverlay" || id == "eyespypauseoverlay")
            return PauseButton::Kind;
        if (id == "mainoverlaydlg")
            return InstructionsButton::Kind;
        return 0;
    }

}

void rememberPanelButton(AttributeContext& a)
{
    for (ElementKind kind : { MenuButton::Kind, PauseButton::Kind, InstructionsButton::Kind }) {
        if (a.element.kind() == kind)
            a.state.rememberLast(kind, &a.element);
    }
}

void wirePanelById(AttributeContext& a)
{
    const ElementKind kind = buttonKindForPanel(a.value("id"));
    auto* panel = kindCast<Widget>(&a.element);
    if (kind == 0 || !panel)
        return;
    Element* button = a.state.lastRemembered(kind);
    // The static_cast checks nothing itself, so the kind is compared once more before it.
    if (button && button->kind() == kind)
        static_cast<CommandButton*>(button)->setSlot(ButtonSlot::Overlay, panel);
}

}
