#pragma once

#include "platform/InputEvent.h"

namespace quillory {

// What the window system reports to the shell, in the game's own terms.
enum class ShellEventType {
    Other,        // nothing the shell acts on
    Input,        // a key, pointer or joystick event
    Quit,         // the window was closed
    FocusGained,  // the game's window got the keyboard focus
    FocusLost,    // ...and lost it
    Exposed,      // the window must be shown again
};

struct ShellEvent {
    ShellEventType type { ShellEventType::Other };
    // Meaningful for Input only.
    InputEvent input;
};

}
