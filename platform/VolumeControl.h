#pragma once

namespace quillory {

// How volumes reach the audio library: the music plays as streams and the sound effects as
// samples, so the two options act on the two global volumes separately. The Application's
// applyMusicVolume, applySoundVolume, previewMusicVolume and previewSoundVolume forward here.
class VolumeControl {
public:
    // A volume of the program (0.0 to 1.0) as the library's 0 to 100: times 100, truncated,
    // clamped, so 1.5 becomes 100 and -0.2 becomes 0.
    static int toLibraryVolume(float volume);

    // The stored options (0 to 100; values outside are clamped).
    static void applyMusicVolume(int storedMusicVolume);
    static void applySoundVolume(int storedSoundVolume);

    // A volume slider's value, sent at once without being stored.
    static void previewMusicVolume(int value);
    static void previewSoundVolume(int value);
};

}
