#pragma once

#include "platform/Audio.h"
#include "xui/ElementClass.h"
#include "xui/Resource.h"

#include <cstdint>
#include <string>

namespace quillory {

// A sound effect ("sfx" element): one sample with one channel, so playing it again while it
// sounds starts it over. Without a loaded sample every operation does nothing.
class Sfx : public Resource {
public:
    static const ElementClass elementClass;
    static constexpr ElementKind Kind = 21;

    Sfx();
    ~Sfx() override;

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

    // Takes effect at the next load: the "loop" attribute comes before "uri".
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
