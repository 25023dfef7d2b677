#pragma once

namespace quillory {

// The desktop's default beep: the X11 bell of the game's display when the video runs on
// X11; nothing elsewhere (no display, the dummy driver).
void playSystemBeep();

}
