#include "xui/SoundCue.h"

#include "platform/Sfx.h"

namespace quillory {

void playSound(Sfx* sound)
{
    if (sound)
        sound->play();
}

}
