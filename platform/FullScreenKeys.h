#pragma once

#include "platform/InputEvent.h"

namespace quillory {

// The desktop's full-screen keys, F11 and Alt+Enter, as presses. A key held down keeps
// reporting presses, one per key repeat, and each would switch the screen mode again, so
// only the first press of a key toggles until that key is released.
class FullScreenKeys {
public:
    // Follows the presses and releases of the keys; true for the press that toggles.
    bool toggles(const InputEvent& event);

private:
    // The held flag of a full-screen key; null for every other key.
    bool* heldFlag(int32_t keySymbol);

    bool m_f11Held { false };
    bool m_enterHeld { false };
    bool m_keypadEnterHeld { false };
};

}
