#pragma once

#include <cstdint>
#include <string>

namespace quillory {

class Application;
class Button;
class Container;
class Dialog;
class Element;
class Widget;

// The small moves the numbered commands and steps are made of: showing or hiding a numbered
// dialog with or without a following step, switching to a page at once, freezing what a
// dialog covers, the background frames and the buttons of a panel. Every one skips a
// dialog, frame or item the environment document does not have.
namespace DialogActions {

    // Button states the commands set: 0 normal, 4 disabled (drawn at alpha 0.6).
    constexpr int ButtonNormal = 0;
    constexpr int ButtonDisabled = 4;
    constexpr float DisabledCaptionAlpha = 0.6f;

    // Numbered dialog #n (0 to 37); null for another number or a missing dialog.
    Dialog* dialog(Application& app, int number);
    // Item `item` of dialog #n's content when the content is a container; null otherwise.
    Widget* contentItem(Application& app, int number, int32_t item);

    // The dialog's content fades in or out; the step, when given, runs at the fade's end.
    void show(Application& app, Dialog* dialog, uint32_t overlay = 0);
    void hide(Application& app, Dialog* dialog, uint32_t overlay = 0);
    void showWithStep(Application& app, Dialog* dialog, uint32_t overlay, int32_t step);
    void hideWithStep(Application& app, Dialog* dialog, uint32_t overlay, int32_t step);
    // Switches to dialog #n at once: its show notification without a fade.
    void page(Application& app, int number);
    // What dialog #n covers stays drawn but neither updates nor takes input.
    void underlyingOff(Application& app, int number);

    // Frames #0, #1, #3 and #4 are full-screen backgrounds drawn behind the dialogs.
    void frameOn(Application& app, int frame);
    void frameOff(Application& app, int frame);

    // Every button in `widget`'s tree gets `state`, and the caption alpha when one is given.
    void setButtons(Widget* widget, int state);
    void setButtons(Widget* widget, int state, float captionAlpha);
    // The buttons of the card game (hint, shuffle, undo, menu and the card screen's pause
    // button) and those of the eye spy area's button bar.
    void setCardGameButtons(Application& app, int state);
    void setEyeSpyButtons(Application& app, int state);
    // The eye spy area's button bar: its first child; null without one.
    Container* eyeSpyButtonBar(Application& app);

    // Sets the caption of `widget` when it is a label.
    void setLabelText(Widget* widget, const std::string& text);
    // A name as the confirmation dialogs show it: in double quotes.
    std::string quoted(const std::string& name);

    // Pausing the card board stops its update pass and its special sounds; resuming gives
    // both back.
    void pauseCardBoard(Application& app);
    void resumeCardBoard(Application& app);
    // Runs the button's click action now, as a press would in the next update pass; a
    // press of the player's on it that has not acted yet is answered by this click.
    void click(Element* element);

}

}
