#pragma once

namespace quillory {

class Sfx;

// Plays a widget's sound effect from the start; nothing without one.
void playSound(Sfx* sound);

}
