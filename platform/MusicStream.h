#pragma once

#include "platform/Audio.h"

#include <cstdint>
#include <string>

namespace quillory {

// One looping music stream's playback with volume fades. A fade can carry a callback for
// its end; it runs once, on the main thread, and while one is waiting a second one is not
// taken. Without a loaded stream every operation does nothing. The stream is freed with the
// object, which therefore cannot be copied.
class MusicStream {
public:
    using SlideCallback = void (*)(void* argument, MusicStream* stream);

    MusicStream() = default;
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Loads the named data file (Ogg Vorbis or WAV); a stream loaded before is freed first.
    // False, with no stream, when the file is missing, empty or not a sound.
    bool load(const std::string& name);
    // The same from bytes that must stay valid as long as the stream.
    bool loadFromMemory(const uint8_t* data, int32_t size);

    // Continues after a pause by a fade, otherwise plays from the start.
    void play();
    // Marks the stream paused and pauses it, so that the next play() continues.
    void pause();
    void setVolume(float volume);
    void slideVolume(float volume, float seconds, SlideCallback callback = nullptr, void* argument = nullptr);
    void fadeOutAndStop(float seconds);
    void fadeOutAndStopThen(float seconds, SlideCallback callback, void* argument);
    void startFading(float from, float to, float seconds);
    void startFadingThen(float from, float to, float seconds, SlideCallback callback, void* argument);

    bool isLoaded() const { return m_stream != 0; }
    bool isPaused() const { return m_paused; }
    bool isPlaying() const;
    bool hasPendingCallback() const { return m_callback != nullptr; }
    audio::Handle stream() const { return m_stream; }

private:
    void registerCallback(SlideCallback callback, void* argument);
    void freeStream();
    static void slideEnded(audio::Handle stream, void* user);
    static int milliseconds(float seconds);

    audio::Handle m_stream { 0 };
    bool m_paused { false };
    SlideCallback m_callback { nullptr };
    void* m_argument { nullptr };
};

}
