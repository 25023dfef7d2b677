#pragma once

#include <cstdint>

// The game's audio library: a software mixer behind SDL's audio callback (44100 Hz, stereo,
// 16-bit). Sound effects play as samples, music as looping streams; each group has its own
// global volume. When no audio device opens (or SDL_AUDIODRIVER is "dummy") the mixer runs
// on a null output, so every element behaves the same without hardware.
//
// All functions are called from the main thread. Handles are 32-bit numbers, 0 for none;
// every call with an unknown handle does nothing and returns 0 or false.
namespace quillory::audio {

using Handle = uint32_t;

// The output rate; every sound is converted to it when it is loaded or decoded.
constexpr int OutputFrequency = 44100;

// A volume slide to this value fades the channel out and then stops it.
constexpr int SlideToStop = -2;

// What channelIsActive reports.
enum class ChannelState : int32_t {
    Stopped = 0,
    Playing = 1,
    Paused = 3,
};

enum class Looping { Off, On };
enum class PlayFrom { Continue, Start };

// Called on the main thread, from dispatchPendingCallbacks, when a volume slide ends.
using SlideEndCallback = void (*)(Handle channel, void* user);

// Starts the output. `device` -1 is the default device; `frequency` must be positive;
// `flags` and `window` are accepted for the start-up call's sake and not needed here.
// True when the mixer runs, on a device or on the null output; false when it already runs
// or the arguments are unusable.
bool init(int device, int frequency, uint32_t flags, void* window);
// Stops the output and frees every sample and stream. Handles are invalid afterwards.
void shutdown();
bool isRunning();
// True when a real device was opened, false on the null output.
bool hasDevice();

// The two global volumes, 0 to 100 (values outside are clamped): one scales every stream,
// the other every sample.
void setStreamVolume(int volume);
void setSampleVolume(int volume);
int streamVolume();
int sampleVolume();

// Samples: a whole sound decoded at load (WAV or Ogg Vorbis), with one channel each.
// The bytes are only read during the call.
Handle sampleLoad(const uint8_t* data, int32_t size, Looping looping);
// The same for bytes that stay valid and unchanged until the sample is freed (the data
// pack's): only the kind of file is checked now, and the sound is decoded the first time
// its channel is taken, so that sounds never played cost neither time nor memory. A sound
// that then proves unreadable behaves as one that never loaded: it gives no channel.
Handle sampleLoadInPlace(const uint8_t* data, int32_t size, Looping looping);
void sampleFree(Handle sample);
// The sample's channel, rewound and stopped, ready to play from the start.
Handle sampleGetChannel(Handle sample);
// Stops the sample's channel.
bool sampleStop(Handle sample);

// Streams: Ogg Vorbis decoded while it plays, reading the bytes in place (they must stay
// valid until the stream is freed), or WAV converted once at load. Streams always loop.
Handle streamCreate(const uint8_t* data, int32_t size);
void streamFree(Handle stream);

// Channel control; a stream is its own channel.
bool channelPlay(Handle channel, PlayFrom from);
bool channelPause(Handle channel);
bool channelStop(Handle channel);
ChannelState channelIsActive(Handle channel);
// Volume 0 to 100, clamped. Setting the volume ends a running slide without its callback.
bool channelSetVolume(Handle channel, int volume);
// The current volume 0 to 100, -1 for an unknown channel.
float channelGetVolume(Handle channel);
// Slides the volume to `volume` (0 to 100, or SlideToStop) over `milliseconds`; a new slide
// replaces a running one. A slide of 0 ms takes effect at once and still counts as ended.
bool channelSlideVolume(Handle channel, int volume, int milliseconds);
// Frames played since the channel last started from the start.
uint64_t channelGetPosition(Handle channel);
// Registers a one-time notification for the end of the channel's next volume slide,
// replacing any notification registered before. The callback runs on the main thread.
bool channelSetSlideEnd(Handle channel, SlideEndCallback callback, void* user);

// Runs the slide-end notifications that the mixer queued since the last call; the frame
// cycle calls it at the start of every frame. On the null output it first mixes the time
// that passed, so that slides end in the game as they would on a device.
void dispatchPendingCallbacks();

// Tests: on the null output, mixes `frames` stereo frames into `out` (2 * frames values)
// and returns `frames`; on a device, or when not running, returns 0. Once called, the null
// output no longer follows the clock: time passes only by mixing.
int mixForTest(int16_t* out, int frames);

}
