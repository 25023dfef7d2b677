#pragma once

#include "platform/InputEvent.h"
#include "platform/ShellEvent.h"

union SDL_Event;

namespace quillory {

// The InputEvent for one SDL event: key, pointer and joystick events keep the fields of
// their kind; every other event gives kind 0 and is not offered to the game.
InputEvent translateInput(const SDL_Event& event);

// What the shell makes of one SDL event: input (translated as above), the window being
// closed, the keyboard focus coming or going, the window needing its picture again.
ShellEvent translateEvent(const SDL_Event& event);

// True for the desktop's full-screen keys: F11, and Enter with an Alt key held.
bool isFullScreenToggle(const InputEvent& event);

}
