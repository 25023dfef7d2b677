#pragma once

#include "platform/Audio.h"

#include <cstdint>
#include <string>

namespace quillory {

// One sound effect's playback: one sample with one channel, so playing it again while it
// sounds starts it over. Without a loaded sample every operation does nothing. The sample
// is freed with the object, which therefore cannot be copied.
class SoundSample {
public:
    SoundSample() = default;
    ~SoundSample();
    SoundSample(const SoundSample&) = delete;
    SoundSample& operator=(const SoundSample&) = delete;

    // Loads the named data file (WAV or Ogg Vorbis) with the current loop setting; a sample
    // loaded before is freed first. False, with no sample, when the file is missing, empty
    // or not a sound.
    bool load(const std::string& name);
    // The same from bytes in memory, which are only read during the call.
    bool loadFromMemory(const uint8_t* data, int32_t size);

    void play();
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;
    bool isPaused() const;

    // Takes effect at the next load.
    void setLoop(bool loop) { m_loop = loop; }
    bool loop() const { return m_loop; }

    audio::Handle sample() const { return m_sample; }
    audio::Handle channel() const { return m_channel; }

private:
    void freeSample();

    audio::Handle m_sample { 0 };
    audio::Handle m_channel { 0 };
    bool m_loop { false };
};

}
