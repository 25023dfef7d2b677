#include "platform/Audio.h"
#include "platform/audio/Mixer.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace quillory::audio {

namespace {

// The longest stretch the null output mixes at once when it follows the clock: after a
// long stall the game's fades end late rather than all at once.
constexpr int MaxCatchUpFrames = OutputFrequency / 4;

struct Output {
    Mixer mixer;
    bool device { false };
    // The null output follows the clock until a test mixes by hand.
    bool followsClock { true };
    std::chrono::steady_clock::time_point lastMix { std::chrono::steady_clock::now() };
};

// SDL keeps this object's address as callback data while the device is open, so it must not be
// replaced or freed before the device is closed.
std::unique_ptr<Output> g_output;

void fillFromDevice(void* user, Uint8* stream, int length)
{
    // SDL gives the length in bytes, and a frame is two 16-bit samples, or 4 bytes: 4096 bytes are
    // 1024 frames.
    static_cast<Output*>(user)->mixer.mix(reinterpret_cast<int16_t*>(stream), length / 4);
}

bool dummyDriverRequested()
{
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::strcmp(driver, "dummy") == 0;
}

bool openDevice(Output& output)
{
    if (dummyDriverRequested())
        return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted {};
    wanted.freq = OutputFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &fillFromDevice;
    wanted.userdata = &output;
    // Without a second format to report back, SDL converts to the device's format for us.
    // When no device opens, the audio part of SDL stays up until SDL itself stops: taking
    // it down now would wait for its device-watching thread, for a tenth of a second of
    // start-up, for nothing.
    if (SDL_OpenAudio(&wanted, nullptr) != 0)
        return false;
    SDL_PauseAudio(0);
    return true;
}

void advanceNullOutput(Output& output)
{
    auto now = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - output.lastMix).count();
    auto frames = static_cast<int>(std::min<int64_t>(elapsed * OutputFrequency / 1000000, MaxCatchUpFrames));
    if (frames <= 0)
        return;
    // Only whole frames are consumed; the remainder waits for the next call.
    output.lastMix += std::chrono::microseconds(static_cast<int64_t>(frames) * 1000000 / OutputFrequency);
    if (elapsed * OutputFrequency / 1000000 > MaxCatchUpFrames)
        output.lastMix = now;
    // Nobody hears the null output: time passes without decoding a sound.
    output.mixer.advanceUnheard(frames);
}

}

bool init(int device, int frequency, uint32_t, void*)
{
    if (g_output || frequency <= 0 || device < -1)
        return false;
    g_output = std::make_unique<Output>();
    g_output->device = openDevice(*g_output);
    g_output->lastMix = std::chrono::steady_clock::now();
    return true;
}

void shutdown()
{
    if (!g_output)
        return;
    // The device closes before the output is freed, because the callback uses the mixer through a
    // raw pointer.
    if (g_output->device) {
        SDL_PauseAudio(1);
        SDL_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_output.reset();
}

bool isRunning()
{
    return g_output != nullptr;
}

bool hasDevice()
{
    return g_output && g_output->device;
}

void setStreamVolume(int volume)
{
    if (g_output)
        g_output->mixer.setStreamVolume(volume);
}

void setSampleVolume(int volume)
{
    if (g_output)
        g_output->mixer.setSampleVolume(volume);
}

int streamVolume()
{
    return g_output ? g_output->mixer.streamVolume() : 0;
}

int sampleVolume()
{
    return g_output ? g_output->mixer.sampleVolume() : 0;
}

Handle sampleLoad(const uint8_t* data, int32_t size, Looping looping)
{
    return g_output ? g_output->mixer.sampleLoad(data, size, looping) : 0;
}

Handle sampleLoadInPlace(const uint8_t* data, int32_t size, Looping looping)
{
    return g_output ? g_output->mixer.sampleLoadInPlace(data, size, looping) : 0;
}

void sampleFree(Handle sample)
{
    if (g_output)
        g_output->mixer.sampleFree(sample);
}

Handle sampleGetChannel(Handle sample)
{
    return g_output ? g_output->mixer.sampleGetChannel(sample) : 0;
}

bool sampleStop(Handle sample)
{
    return g_output && g_output->mixer.sampleStop(sample);
}

Handle streamCreate(const uint8_t* data, int32_t size)
{
    return g_output ? g_output->mixer.streamCreate(data, size) : 0;
}

void streamFree(Handle stream)
{
    if (g_output)
        g_output->mixer.streamFree(stream);
}

bool channelPlay(Handle channel, PlayFrom from)
{
    return g_output && g_output->mixer.channelPlay(channel, from);
}

bool channelPause(Handle channel)
{
    return g_output && g_output->mixer.channelPause(channel);
}

bool channelStop(Handle channel)
{
    return g_output && g_output->mixer.channelStop(channel);
}

ChannelState channelIsActive(Handle channel)
{
    return g_output ? g_output->mixer.channelIsActive(channel) : ChannelState::Stopped;
}

bool channelSetVolume(Handle channel, int volume)
{
    return g_output && g_output->mixer.channelSetVolume(channel, volume);
}

float channelGetVolume(Handle channel)
{
    return g_output ? g_output->mixer.channelGetVolume(channel) : -1.0f;
}

bool channelSlideVolume(Handle channel, int volume, int milliseconds)
{
    return g_output && g_output->mixer.channelSlideVolume(channel, volume, milliseconds);
}

uint64_t channelGetPosition(Handle channel)
{
    return g_output ? g_output->mixer.channelGetPosition(channel) : 0;
}

bool channelSetSlideEnd(Handle channel, SlideEndCallback callback, void* user)
{
    return g_output && g_output->mixer.channelSetSlideEnd(channel, callback, user);
}

void dispatchPendingCallbacks()
{
    if (!g_output)
        return;
    // Mixing comes first, so a slide that ends in this stretch is reported by the same call.
    if (!g_output->device && g_output->followsClock)
        advanceNullOutput(*g_output);
    g_output->mixer.dispatchPendingCallbacks();
}

// `out` needs room for two samples per frame. With a real device it returns 0, as the audio thread
// does the mixing there.
int mixForTest(int16_t* out, int frames)
{
    if (!g_output || g_output->device || !out || frames <= 0)
        return 0;
    // From now on dispatching mixes nothing by itself, so a test's frame counts stay exact until
    // the next init.
    g_output->followsClock = false;
    g_output->mixer.mix(out, frames);
    return frames;
}

}
