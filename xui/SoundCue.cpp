/*
 * Holds the null check, so a widget can pass its sound pointer untested.
 */
#include "xui/SoundCue.h"

#include "xui/Sfx.h"

namespace quillory {

void playSound(Sfx* sound)
{
    if (sound)
        sound->play();
}

}
