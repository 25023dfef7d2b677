/*
 * Checks the translation of SDL events into the game's own input and shell events, and the choice
 * of keys that switch full screen. Tables of hand-built SDL events are run through the translators
 * and compared with the expected result. Shell events sit one level above input events: an event
 * of kind Input carries the translated input inside it. The full-screen check works on translated
 * input, so it depends on the key symbol, modifiers and kind coming through correctly.
 */
#include "platform/InputTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace quillory;

namespace {

// Clears the whole union, so a field that a test doesn't set reads as 0 and can't bring stray
// values into a comparison.
SDL_Event blank(Uint8 type)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    return event;
}

SDL_Event key(Uint8 type, SDLKey symbol, SDLMod modifiers, Uint16 unicode)
{
    SDL_Event event = blank(type);
    // A device number other than 0 shows that it is really copied and not left at a default.
    event.key.which = 2;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = symbol;
    event.key.keysym.mod = modifiers;
    event.key.keysym.unicode = unicode;
    return event;
}

}

TEST(InputTranslator, EveryEventTypeFillsTheFieldsOfItsKind)
{
    // Fields that a case leaves alone keep their InputEvent defaults. They are compared too, so a
    // translator that fills a field belonging to another kind fails.
    struct Case {
        const char* what;
        SDL_Event event;
        InputEvent expected;
    };
    std::vector<Case> cases;

    {
        InputEvent e;
        e.kind = InputKeyDown;
        e.device = 2;
        e.code = SDL_PRESSED;
        // The symbol names the key, 'a', while the character comes from the unicode field and is
        // already shifted, 'A'. The two must not be derived from each other.
        e.keySymbol = SDLK_a;
        e.keyModifiers = KMOD_LSHIFT;
        e.character = 'A';
        cases.push_back({ "key down", key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT, 'A'), e });
        e.kind = InputKeyUp;
        e.code = SDL_RELEASED;
        cases.push_back({ "key up", key(SDL_KEYUP, SDLK_a, KMOD_LSHIFT, 'A'), e });
    }
    {
        // Characters from 0x80 up never reach the game's text.
        InputEvent e;
        e.kind = InputKeyDown;
        e.device = 2;
        e.code = SDL_PRESSED;
        // Only the character is dropped; the key symbol still arrives, so the key can still be
        // recognised.
        e.keySymbol = SDLK_WORLD_4;
        e.character = 0;
        cases.push_back({ "key beyond ASCII", key(SDL_KEYDOWN, SDLK_WORLD_4, KMOD_NONE, 0xE9), e });
        e.keySymbol = SDLK_DELETE;
        // 0x7F is the highest character passed on, just below the 0x80 limit.
        e.character = 0x7F;
        cases.push_back({ "last ASCII character", key(SDL_KEYDOWN, SDLK_DELETE, KMOD_NONE, 0x7F), e });
    }
    {
        SDL_Event motion = blank(SDL_MOUSEMOTION);
        motion.motion.which = 1;
        // For motion, code holds the mask of held buttons, here 1 | 4 = 5, and buttonState keeps
        // its default. Button events put a button number in code instead.
        motion.motion.state = SDL_BUTTON_LMASK | SDL_BUTTON_RMASK;
        motion.motion.x = 799;
        motion.motion.y = 599;
        motion.motion.xrel = -12;
        motion.motion.yrel = 7;
        InputEvent e;
        e.kind = InputPointerMotion;
        e.device = 1;
        e.code = SDL_BUTTON_LMASK | SDL_BUTTON_RMASK;
        e.x = 799;
        e.y = 599;
        e.dx = -12;
        e.dy = 7;
        cases.push_back({ "pointer motion", motion, e });
    }
    {
        SDL_Event down = blank(SDL_MOUSEBUTTONDOWN);
        down.button.which = 0;
        // Here code is the button's number, 3 for the right one and not its mask 4, and
        // buttonState tells press from release.
        down.button.button = SDL_BUTTON_RIGHT;
        down.button.state = SDL_PRESSED;
        down.button.x = 400;
        down.button.y = 300;
        InputEvent e;
        e.kind = InputPointerDown;
        e.code = SDL_BUTTON_RIGHT;
        e.buttonState = 1;
        e.x = 400;
        e.y = 300;
        cases.push_back({ "pointer down", down, e });
        SDL_Event up = down;
        up.type = SDL_MOUSEBUTTONUP;
        up.button.state = SDL_RELEASED;
        e.kind = InputPointerUp;
        e.buttonState = 0;
        cases.push_back({ "pointer up", up, e });
    }
    {
        SDL_Event axis = blank(SDL_JOYAXISMOTION);
        axis.jaxis.which = 3;
        axis.jaxis.axis = 1;
        // The lowest 16-bit value has no positive counterpart in 16 bits, so it must pass through
        // without being negated or narrowed.
        axis.jaxis.value = -32768;
        InputEvent e;
        e.kind = InputJoystickAxis;
        e.device = 3;
        e.code = 1;
        e.axisValue = -32768;
        cases.push_back({ "joystick axis", axis, e });
    }
    {
        SDL_Event button = blank(SDL_JOYBUTTONDOWN);
        button.jbutton.which = 1;
        button.jbutton.button = 9;
        button.jbutton.state = SDL_PRESSED;
        InputEvent e;
        // Joystick buttons use the same layout as pointer buttons, number in code and press in
        // buttonState, but without a position.
        e.kind = InputJoystickButtonDown;
        e.device = 1;
        e.code = 9;
        e.buttonState = 1;
        cases.push_back({ "joystick button down", button, e });
        button.type = SDL_JOYBUTTONUP;
        button.jbutton.state = SDL_RELEASED;
        e.kind = InputJoystickButtonUp;
        e.buttonState = 0;
        cases.push_back({ "joystick button up", button, e });
    }
    // Ball and hat motion come from joysticks too, yet they give a default InputEvent, just like
    // quit or resize.
    for (Uint8 other : { Uint8(SDL_ACTIVEEVENT), Uint8(SDL_QUIT), Uint8(SDL_SYSWMEVENT),
             Uint8(SDL_JOYBALLMOTION), Uint8(SDL_JOYHATMOTION), Uint8(SDL_VIDEORESIZE),
             Uint8(SDL_VIDEOEXPOSE), Uint8(SDL_USEREVENT) })
        cases.push_back({ "not input", blank(other), InputEvent {} });

    for (const auto& c : cases) {
        InputEvent got = translateInput(c.event);
        const InputEvent& want = c.expected;
        EXPECT_EQ(got.kind, want.kind) << c.what;
        EXPECT_EQ(got.device, want.device) << c.what;
        EXPECT_EQ(got.code, want.code) << c.what;
        EXPECT_EQ(got.keySymbol, want.keySymbol) << c.what;
        EXPECT_EQ(got.keyModifiers, want.keyModifiers) << c.what;
        EXPECT_EQ(got.character, want.character) << c.what;
        EXPECT_EQ(got.x, want.x) << c.what;
        EXPECT_EQ(got.y, want.y) << c.what;
        EXPECT_EQ(got.dx, want.dx) << c.what;
        EXPECT_EQ(got.dy, want.dy) << c.what;
        EXPECT_EQ(got.buttonState, want.buttonState) << c.what;
        EXPECT_EQ(got.axisValue, want.axisValue) << c.what;
    }
}

TEST(InputTranslator, WindowEventsBecomeShellEvents)
{
    // In SDL, gain is 1 for gained and 0 for lost, and state is a set of bits naming what changed;
    // several can be set in one event.
    auto active = [](Uint8 gain, Uint8 state) {
        SDL_Event event = blank(SDL_ACTIVEEVENT);
        event.active.gain = gain;
        event.active.state = state;
        return event;
    };
    struct Case {
        const char* what;
        SDL_Event event;
        ShellEventType expected;
    };
    // Focus is decided by the input focus bit alone. It must be tested as a bit, since "focus
    // lost" also carries the mouse bit; mouse focus or iconifying without it gives Other.
    const Case cases[] = {
        { "quit", blank(SDL_QUIT), ShellEventType::Quit },
        { "focus gained", active(1, SDL_APPINPUTFOCUS), ShellEventType::FocusGained },
        { "focus lost", active(0, SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS), ShellEventType::FocusLost },
        { "pointer left the window", active(0, SDL_APPMOUSEFOCUS), ShellEventType::Other },
        { "iconified alone", active(0, SDL_APPACTIVE), ShellEventType::Other },
        { "expose", blank(SDL_VIDEOEXPOSE), ShellEventType::Exposed },
        { "key", key(SDL_KEYDOWN, SDLK_SPACE, KMOD_NONE, ' '), ShellEventType::Input },
        { "user event", blank(SDL_USEREVENT), ShellEventType::Other },
    };
    for (const auto& c : cases)
        EXPECT_EQ(translateEvent(c.event).type, c.expected) << c.what;
    // Checks that the shell event also carries the translated key, not just its type.
    EXPECT_EQ(translateEvent(key(SDL_KEYUP, SDLK_q, KMOD_NONE, 'q')).input.character, 'q');
}

TEST(InputTranslator, FullScreenKeys)
{
    // F11 counts whatever the modifiers, Enter only with either Alt key. Only the press toggles;
    // if the release did too, one keystroke would switch the mode and switch it straight back.
    struct Case {
        const char* what;
        SDL_Event event;
        bool toggles;
    };
    const Case cases[] = {
        { "F11", key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 0), true },
        { "F11 with shift", key(SDL_KEYDOWN, SDLK_F11, KMOD_LSHIFT, 0), true },
        { "F11 released", key(SDL_KEYUP, SDLK_F11, KMOD_NONE, 0), false },
        { "left Alt+Enter", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 13), true },
        { "right Alt+keypad Enter", key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT, 13), true },
        { "Enter alone", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, 13), false },
        { "Ctrl+Enter", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LCTRL, 13), false },
        { "Alt+F10", key(SDL_KEYDOWN, SDLK_F10, KMOD_LALT, 0), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(isFullScreenToggle(translateInput(c.event)), c.toggles) << c.what;
}
