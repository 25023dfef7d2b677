#pragma once

#include "platform/audio/Voice.h"

#include <cstdint>

namespace quillory::audio {

// Where a voice's frames come from: its decoded sound or its Ogg Vorbis file, looping when
// the voice loops. Both move the voice on and return how many stereo frames it gave, fewer
// than asked once a sound that does not loop has ended.

// Reads up to `frames` frames into `into` (room for `frames` stereo frames).
int readVoiceFrames(Voice& voice, int16_t* into, int frames);

// Moves the voice on as reading would, without copying any sound. A file that does not loop
// must be read to find its end; it is read into `scratch`, `scratchFrames` at a time.
int skipVoiceFrames(Voice& voice, int frames, int16_t* scratch, int scratchFrames);

}
