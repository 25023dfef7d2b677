/*
 * Feeds short scripts of key events to FullScreenKeys and compares its answers, one letter per
 * event, with an expected string. The object remembers between calls which toggling keys are still
 * down, so the order of events in a script matters as much as the keys in it.
 */
#include "platform/FullScreenKeys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;

namespace {

// Modifiers default to none, so a script can release Enter without Alt although its press had Alt.
InputEvent key(int32_t kind, SDLKey symbol, int32_t modifiers = KMOD_NONE)
{
    InputEvent event;
    event.kind = kind;
    event.keySymbol = symbol;
    event.keyModifiers = modifiers;
    return event;
}

InputEvent press(SDLKey symbol, int32_t modifiers = KMOD_NONE) { return key(InputKeyDown, symbol, modifiers); }
InputEvent release(SDLKey symbol, int32_t modifiers = KMOD_NONE) { return key(InputKeyUp, symbol, modifiers); }

}

TEST(FullScreenKeys, OnlyTheFirstPressOfAHeldKeyToggles)
{
    struct Case {
        const char* what;
        std::vector<InputEvent> events;
        // One letter per event: T for a toggle, . for none.
        std::string expected;
    };
    // In the keypad case, "TT..", Alt with either Enter key toggles once. The keypad release then
    // frees only the keypad key, so the last Enter press still counts as a repeat.
    const Case cases[] = {
        { "two taps of F11", { press(SDLK_F11), release(SDLK_F11), press(SDLK_F11), release(SDLK_F11) }, "T.T." },
        { "F11 held: its repeats do not toggle", { press(SDLK_F11), press(SDLK_F11), press(SDLK_F11), release(SDLK_F11), press(SDLK_F11) }, "T...T" },
        { "Alt+Enter held", { press(SDLK_RETURN, KMOD_LALT), press(SDLK_RETURN, KMOD_LALT), release(SDLK_RETURN, KMOD_LALT), press(SDLK_RETURN, KMOD_RALT) }, "T..T" },
        { "Enter is released after Alt", { press(SDLK_RETURN, KMOD_LALT), release(SDLK_RETURN), press(SDLK_RETURN, KMOD_LALT) }, "T.T" },
        { "keypad Enter is a key of its own", { press(SDLK_RETURN, KMOD_LALT), press(SDLK_KP_ENTER, KMOD_LALT), release(SDLK_KP_ENTER), press(SDLK_RETURN, KMOD_LALT) }, "TT.." },
        { "F11 and Alt+Enter held together", { press(SDLK_F11), press(SDLK_RETURN, KMOD_LALT), press(SDLK_F11), release(SDLK_F11), press(SDLK_F11) }, "TT..T" },
        { "Enter alone never toggles nor holds the toggle back", { press(SDLK_RETURN), press(SDLK_RETURN, KMOD_LALT), press(SDLK_RETURN, KMOD_LALT) }, ".T." },
        { "other keys change nothing", { press(SDLK_F11), release(SDLK_F10), press(SDLK_a), release(SDLK_a), press(SDLK_F11) }, "T...." },
        { "a release without a press", { release(SDLK_F11), press(SDLK_F11) }, ".T" },
    };
    for (const Case& c : cases) {
        // A new object per case, because some scripts end with a key down: the keypad case leaves
        // Enter held, which would swallow the Alt+Enter toggle of the next one.
        FullScreenKeys keys;
        std::string got;
        for (const InputEvent& event : c.events)
            got += keys.toggles(event) ? 'T' : '.';
        EXPECT_EQ(got, c.expected) << c.what;
    }
}
