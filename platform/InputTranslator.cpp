/*
 * Turns SDL events into the program's own plain records, so that code behind it need not know
 * SDL's event layout. translateEvent() picks out the window events itself and passes the rest to
 * translateInput(), whose kind then decides whether the result counts as input.
 * isFullScreenToggle() works on the translated record, not on the SDL event.
 */
#include "platform/InputTranslator.h"

#include <SDL.h>

namespace quillory {

InputEvent translateInput(const SDL_Event& event)
{
    InputEvent input;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Press and release fill the same fields and differ in the kind and the state. A character
        // such as 'a' (0x61) is passed on, while 0xE9 becomes 0; SDL supplies the character only
        // while its Unicode translation is enabled.
        input.kind = event.type == SDL_KEYDOWN ? InputKeyDown : InputKeyUp;
        input.device = event.key.which;
        input.code = event.key.state;
        input.keySymbol = event.key.keysym.sym;
        input.keyModifiers = event.key.keysym.mod;
        // Only plain ASCII reaches the game's text fields.
        input.character = event.key.keysym.unicode < 0x80
            ? static_cast<uint8_t>(event.key.keysym.unicode)
            : 0;
        break;
    case SDL_MOUSEMOTION:
        input.kind = InputPointerMotion;
        input.device = event.motion.which;
        // This is a mask of the buttons held during the motion, unlike the single button number
        // that a button event puts in the same field.
        input.code = event.motion.state;
        input.x = event.motion.x;
        input.y = event.motion.y;
        input.dx = event.motion.xrel;
        input.dy = event.motion.yrel;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        input.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputPointerDown : InputPointerUp;
        input.device = event.button.which;
        input.code = event.button.button;
        input.buttonState = event.button.state;
        input.x = event.button.x;
        input.y = event.button.y;
        break;
    case SDL_JOYAXISMOTION:
        input.kind = InputJoystickAxis;
        input.device = event.jaxis.which;
        input.code = event.jaxis.axis;
        input.axisValue = event.jaxis.value;
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        input.kind = event.type == SDL_JOYBUTTONDOWN ? InputJoystickButtonDown
                                                     : InputJoystickButtonUp;
        input.device = event.jbutton.which;
        input.code = event.jbutton.button;
        input.buttonState = event.jbutton.state;
        break;
    // The kind stays InputNone, which translateEvent() relies on to tell that the event was no
    // input.
    default:
        break;
    }
    return input;
}

ShellEvent translateEvent(const SDL_Event& event)
{
    ShellEvent shellEvent;
    switch (event.type) {
    case SDL_QUIT:
        shellEvent.type = ShellEventType::Quit;
        break;
    case SDL_ACTIVEEVENT:
        // Only the keyboard focus counts: the pointer leaving the window or the window
        // being iconified alone is no change of the foreground.
        if (event.active.state & SDL_APPINPUTFOCUS)
            shellEvent.type = event.active.gain ? ShellEventType::FocusGained : ShellEventType::FocusLost;
        break;
    case SDL_VIDEOEXPOSE:
        shellEvent.type = ShellEventType::Exposed;
        break;
    default:
        shellEvent.input = translateInput(event);
        // An event that is neither a window event nor input leaves the type at its default.
        if (shellEvent.input.kind != InputNone)
            shellEvent.type = ShellEventType::Input;
        break;
    }
    return shellEvent;
}

bool isFullScreenToggle(const InputEvent& event)
{
    // Releases carry the same key symbol, so without this test one keystroke would toggle twice.
    if (event.kind != InputKeyDown)
        return false;
    if (event.keySymbol == SDLK_F11)
        return true;
    // KMOD_ALT covers the left and right Alt keys, and the mask test ignores other modifiers, so
    // Ctrl+Alt+Enter counts too.
    return (event.keySymbol == SDLK_RETURN || event.keySymbol == SDLK_KP_ENTER)
        && (event.keyModifiers & KMOD_ALT) != 0;
}

}
