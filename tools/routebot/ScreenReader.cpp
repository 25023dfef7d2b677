/*
 * Answers questions about the element tree by walking it afresh, keeping nothing between calls.
 * The walk in everyAbove() is the base: shown() builds on it, takesInput() on shown() and
 * pressable() on takesInput(), while the dialog checks apply shown() to a dialog's content.
 */
#include "ScreenReader.h"

#include "adventure/AllButton.h"
#include "adventure/CollectedClueDialog.h"
#include "adventure/LevelCompletedDialog.h"
#include "xui/Button.h"
#include "xui/Dialog.h"
#include "xui/Finder.h"
#include "xui/Widget.h"

namespace quillory::routebot::screen {

namespace {

// The walk includes the element itself. For null the loop does not run and the last line answers
// false, so callers may pass a missing element.
bool everyAbove(const Element* element, uint32_t flags)
{
    for (const Element* e = element; e; e = e->parent()) {
        if (!e->hasFlags(flags))
            return false;
    }
    return element != nullptr;
}

bool contentOpen(Dialog* dialog)
{
    return dialog && shown(dialog->content());
}

}

bool shown(const Element* element)
{
    return everyAbove(element, FlagRender);
}

bool takesInput(const Element* element)
{
    return shown(element) && everyAbove(element, FlagEvents);
}

// The kind test must come before the cast to Button.
bool pressable(const Element* element)
{
    if (!takesInput(element) || !element->isKindOf(Button::Kind))
        return false;
    return static_cast<const Button*>(element)->state() != static_cast<int>(ButtonState::Disabled);
}

// Tests in the same order as pressable(), so the first obstacle is named; past the kind test only
// the disabled state is left to fail.
std::string whyNotPressable(const Element* element)
{
    if (!element)
        return "there is none";
    if (!shown(element))
        return "it is hidden";
    if (!takesInput(element))
        return "it takes no input";
    if (!element->isKindOf(Button::Kind))
        return "it is no button";
    if (!pressable(element))
        return "it is disabled";
    return "it can be pressed";
}

Rect worldRect(Widget& widget)
{
    return widget.getBounds(Space::World);
}

// Halves are whole numbers: x 10 and width 5 give 12.
void centreOf(Widget& widget, int& x, int& y)
{
    const Rect r = worldRect(widget);
    x = r.x + r.w / 2;
    y = r.y + r.h / 2;
}

// Hidden and disabled buttons are included; pressableButtonSending() does that filtering.
std::vector<AllButton*> buttonsSending(Application& app, int command)
{
    std::vector<AllButton*> buttons;
    for (Element* found : Finder::findAll(&app.scene(), AllButton::Kind)) {
        auto* button = static_cast<AllButton*>(found);
        if (button->command() == command)
            buttons.push_back(button);
    }
    return buttons;
}

AllButton* pressableButtonSending(Application& app, int command)
{
    for (AllButton* button : buttonsSending(app, command)) {
        if (pressable(button))
            return button;
    }
    return nullptr;
}

// A number outside the list counts as closed. Negatives are refused before the cast, which would
// turn them into huge indexes.
bool dialogOpen(Application& app, int number)
{
    const auto& dialogs = app.elements().dialogs;
    if (number < 0 || number >= static_cast<int>(dialogs.size()))
        return false;
    return contentOpen(dialogs[static_cast<size_t>(number)]);
}

const char* modeName(AppMode mode)
{
    switch (mode) {
    case Startup: return "start-up";
    case MainMenu: return "main menu";
    case Map: return "map";
    case CardGame: return "card board";
    case EyeSpy: return "eye spy";
    }
    return "unknown";
}

// With dialogs 3 and 7 open on the map, the text starts `map with dialog #3, #7`. The separator
// depends on `open` being empty, so the named dialogs can follow numbered ones or stand first.
std::string describe(Application& app)
{
    std::string text = modeName(app.currentMode);
    std::string open;
    const auto& dialogs = app.elements().dialogs;
    for (size_t n = 0; n < dialogs.size(); ++n) {
        if (contentOpen(dialogs[n]))
            open += (open.empty() ? "#" : ", #") + std::to_string(n);
    }
    if (contentOpen(app.elements().levelCompletedDialog))
        open += open.empty() ? "level completed" : ", level completed";
    if (contentOpen(app.elements().collectedClueDialog))
        open += open.empty() ? "collected clue" : ", collected clue";
    if (contentOpen(app.elements().leaveEyeSpyDialog))
        open += open.empty() ? "leave eye spy" : ", leave eye spy";
    if (!open.empty())
        text += " with dialog " + open;
    if (app.transition().running())
        text += ", a fade running";
    text += ", step code " + std::to_string(app.stepCode());
    return text;
}

}
