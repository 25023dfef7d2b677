/*
 * Clamps volumes to the audio library's 0 to 100 scale and passes them straight on to its global
 * stream and sample volumes; nothing is remembered here, so a preview lasts until the next call.
 */
#include "platform/VolumeControl.h"
#include "platform/Audio.h"

#include <algorithm>

namespace quillory {

int VolumeControl::toLibraryVolume(float volume)
{
    // Clamping first keeps the conversion defined for huge values and NaN.
    if (!(volume > 0.0f))
        return 0;
    // The cast drops the fraction: 0.999 gives 99.
    return static_cast<int>(std::min(volume, 1.0f) * 100.0f);
}

void VolumeControl::applyMusicVolume(int storedMusicVolume)
{
    audio::setStreamVolume(std::clamp(storedMusicVolume, 0, 100));
}

void VolumeControl::applySoundVolume(int storedSoundVolume)
{
    audio::setSampleVolume(std::clamp(storedSoundVolume, 0, 100));
}

void VolumeControl::previewMusicVolume(int value)
{
    audio::setStreamVolume(std::clamp(value, 0, 100));
}

void VolumeControl::previewSoundVolume(int value)
{
    audio::setSampleVolume(std::clamp(value, 0, 100));
}

}
