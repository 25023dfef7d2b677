/*
 * Gives F11 and the two Enter keys separate held flags, set by a toggling press and cleared by
 * release.
 */
#include "platform/FullScreenKeys.h"

#include "platform/InputTranslator.h"

#include <SDL.h>

namespace quillory {

bool* FullScreenKeys::heldFlag(int32_t keySymbol)
{
    switch (keySymbol) {
    case SDLK_F11:
        return &m_f11Held;
    case SDLK_RETURN:
        return &m_enterHeld;
    case SDLK_KP_ENTER:
        return &m_keypadEnterHeld;
    default:
        return nullptr;
    }
}

bool FullScreenKeys::toggles(const InputEvent& event)
{
    bool* held = heldFlag(event.keySymbol);
    if (!held)
        return false;
    // Releases are handled before the toggle test, so letting go of Alt before Enter still clears
    // the flag.
    if (event.kind == InputKeyUp) {
        *held = false;
        return false;
    }
    if (!isFullScreenToggle(event) || *held)
        return false;
    *held = true;
    return true;
}

}
