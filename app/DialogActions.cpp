/*
 * Wraps the calls that drive dialogs, background frames, buttons and the card board, as stateless
 * functions. They work on the elements found in the environment document: numbers are
 * range-checked before they index a table, and a null entry there ends the call or yields null.
 * Dialog changes go through the Application, which is also where a following step is stored until
 * the fade ends. Frames, covered widgets and the card board are switched through their element
 * flags instead.
 */
#include "app/DialogActions.h"

#include "app/Application.h"
#include "app/ShowElement.h"
#include "cards/CardBoard.h"
#include "cards/HintButton.h"
#include "cards/ShuffleButton.h"
#include "cards/UndoButton.h"
#include "xui/Button.h"
#include "xui/Container.h"
#include "xui/Dialog.h"
#include "xui/Finder.h"
#include "xui/Frame.h"
#include "xui/Label.h"

#include <initializer_list>

namespace quillory {

Dialog* DialogActions::dialog(Application& app, int number)
{
    // The check comes before the cast to size_t, which would turn -1 into a huge index; 0 to 37
    // pass.
    if (number < 0 || number >= EnvironmentElements::DialogCount)
        return nullptr;
    return app.elements().dialogs[size_t(number)];
}

Widget* DialogActions::contentItem(Application& app, int number, int32_t item)
{
    Dialog* found = dialog(app, number);
    Widget* content = found ? found->content() : nullptr;
    auto* items = kindCast<Container>(content);
    // The range of item is left to childAt; only the container's kind is settled here.
    return items ? items->childAt(item) : nullptr;
}

void DialogActions::show(Application& app, Dialog* dialog, uint32_t overlay)
{
    app.showDialog(dialog, overlay, nullptr, nullptr);
}

void DialogActions::hide(Application& app, Dialog* dialog, uint32_t overlay)
{
    app.hideDialog(dialog, overlay, nullptr, nullptr);
}

void DialogActions::showWithStep(Application& app, Dialog* dialog, uint32_t overlay, int32_t step)
{
    // The callback is handed nothing but the application, so the step number travels in its step
    // code, which must be set before the fade can end.
    app.setStepCode(step);
    app.showDialog(dialog, overlay, &Application::continueSequence, &app);
}

void DialogActions::hideWithStep(Application& app, Dialog* dialog, uint32_t overlay, int32_t step)
{
    app.setStepCode(step);
    app.hideDialog(dialog, overlay, &Application::continueSequence, &app);
}

void DialogActions::page(Application& app, int number)
{
    if (Dialog* found = dialog(app, number))
        found->onShow(0);
}

void DialogActions::underlyingOff(Application& app, int number)
{
    Dialog* found = dialog(app, number);
    Widget* covered = found ? found->underlying() : nullptr;
    if (!covered)
        return;
    // FlagRender is left alone, which keeps the covered widget drawn. Nothing here sets the two
    // cleared flags again.
    covered->clearFlags(FlagUpdate | FlagEvents);
    covered->invalidateSelf();
}

void DialogActions::frameOn(Application& app, int frame)
{
    if (frame < 0 || frame >= EnvironmentElements::FrameCount)
        return;
    if (Frame* found = app.elements().frames[size_t(frame)]) {
        found->setFlags(FlagRender, true);
        found->invalidateSelf();
    }
}

void DialogActions::frameOff(Application& app, int frame)
{
    if (frame < 0 || frame >= EnvironmentElements::FrameCount)
        return;
    if (Frame* found = app.elements().frames[size_t(frame)]) {
        // Invalidated before the flag is cleared, the reverse of frameOn, so in both functions the
        // frame still has FlagRender when its area is marked for redrawing.
        found->invalidateSelf();
        found->setFlags(FlagRender, false);
    }
}

void DialogActions::setButtons(Widget* widget, int state)
{
    if (!widget)
        return;
    for (Element* found : Finder::findAll(widget, Button::Kind))
        static_cast<Button*>(found)->setState(state);
}

void DialogActions::setButtons(Widget* widget, int state, float captionAlpha)
{
    if (!widget)
        return;
    for (Element* found : Finder::findAll(widget, Button::Kind)) {
        auto* button = static_cast<Button*>(found);
        button->setState(state);
        button->setCaptionAlpha(captionAlpha);
    }
}

void DialogActions::setCardGameButtons(Application& app, int state)
{
    const EnvironmentElements& e = app.elements();
    // The list mixes button classes, so it holds them as Element pointers and kindCast picks out
    // the buttons. Only the first pause button belongs to it.
    for (Element* control : std::initializer_list<Element*> { e.hintButton, e.shuffleButton, e.undoButton,
             e.menuButton, e.pauseButtons[0] }) {
        if (auto* button = kindCast<Button>(control))
            button->setState(state);
    }
}

Container* DialogActions::eyeSpyButtonBar(Application& app)
{
    Container* area = app.elements().eyeSpyArea;
    Widget* bar = area ? area->childAt(0) : nullptr;
    return kindCast<Container>(bar);
}

void DialogActions::setEyeSpyButtons(Application& app, int state)
{
    Container* bar = eyeSpyButtonBar(app);
    if (!bar)
        return;
    // Looks at the bar's direct children only, while setButtons searches the whole tree.
    for (Widget* child : bar->children()) {
        if (auto* button = kindCast<Button>(child))
            button->setState(state);
    }
}

void DialogActions::setLabelText(Widget* widget, const std::string& text)
{
    if (auto* label = kindCast<Label>(widget))
        label->setCaption(text);
}

std::string DialogActions::quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

void DialogActions::pauseCardBoard(Application& app)
{
    CardBoard* board = app.elements().cardBoard;
    if (!board)
        return;
    board->pauseSpecialSounds();
    board->clearFlags(FlagUpdate);
}

void DialogActions::resumeCardBoard(Application& app)
{
    CardBoard* board = app.elements().cardBoard;
    if (!board)
        return;
    // Undoes pauseCardBoard in the opposite order: updating comes back first, then the sounds.
    board->setFlags(FlagUpdate, true);
    board->resumeSpecialSounds();
}

void DialogActions::click(Element* element)
{
    if (auto* button = kindCast<Button>(element))
        button->clickNow();
}

}
