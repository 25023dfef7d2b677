/*
 * Keeps a table of voices, sums the playing ones into 16-bit stereo and moves their volume slides
 * along. A sample's voice carries two handles, one for the sample and one for its channel, while a
 * stream's voice has only the channel handle and a sample handle of 0. Output passes through mix,
 * or through advanceUnheard when nobody listens; both end slides in endSlide, which queues a
 * notification that dispatchPendingCallbacks later runs without the lock. The private helpers
 * don't lock for themselves: their callers hold m_lock.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/VoiceSource.h"

#include <algorithm>

namespace quillory::audio {

namespace {

int clampVolume(int volume)
{
    return std::clamp(volume, 0, 100);
}

// Applied once to the finished sum, not to the single voices: 30000 and 10000 add up to 40000,
// which becomes 32767.
int16_t clampSample(int32_t value)
{
    return static_cast<int16_t>(std::clamp<int32_t>(value, -32768, 32767));
}

}

Mixer::Mixer()
{
    // Room for every sound of the game documents, so that loading rarely reallocates the
    // table while the audio thread waits for the lock.
    m_voices.reserve(256);
}

void Mixer::setStreamVolume(int volume)
{
    std::lock_guard guard(m_lock);
    m_streamVolume = clampVolume(volume);
}

void Mixer::setSampleVolume(int volume)
{
    std::lock_guard guard(m_lock);
    m_sampleVolume = clampVolume(volume);
}

int Mixer::streamVolume() const
{
    std::lock_guard guard(m_lock);
    return m_streamVolume;
}

int Mixer::sampleVolume() const
{
    std::lock_guard guard(m_lock);
    return m_sampleVolume;
}

// The data is decoded whole before the lock is taken, so the voice keeps no pointer to the
// caller's bytes. Returns 0 when there is no data or it can't be decoded.
Handle Mixer::sampleLoad(const uint8_t* data, int32_t size, Looping looping)
{
    if (!data || size <= 0)
        return 0;
    std::optional<Pcm> pcm = decodePcm(data, static_cast<size_t>(size));
    if (!pcm)
        return 0;
    auto voice = std::make_unique<Voice>();
    voice->bus = Bus::Samples;
    voice->looping = looping;
    voice->pcm = std::make_shared<const Pcm>(std::move(*pcm));
    std::lock_guard guard(m_lock);
    // The sample handle is taken before addVoice takes the channel handle, so the two differ: the
    // first sample of a new mixer gets sample 1 and channel 2.
    voice->sample = nextHandle();
    addVoice(std::move(voice));
    // The voice has been moved into the table, so its handle is read back from there, still under
    // the lock.
    return m_voices.back()->sample;
}

// Only checks that the data looks decodable and remembers where it is. The bytes must stay valid
// until sampleGetChannel has had them decoded through decodeDeferred.
Handle Mixer::sampleLoadInPlace(const uint8_t* data, int32_t size, Looping looping)
{
    if (!data || size <= 0 || !looksDecodable(data, static_cast<size_t>(size)))
        return 0;
    auto voice = std::make_unique<Voice>();
    voice->bus = Bus::Samples;
    voice->looping = looping;
    voice->encoded = data;
    voice->encodedSize = static_cast<size_t>(size);
    std::lock_guard guard(m_lock);
    voice->sample = nextHandle();
    addVoice(std::move(voice));
    return m_voices.back()->sample;
}

// Expects the guard locked. On true the guard is locked again and the sample is decoded; on false
// it may be either locked or unlocked, so the caller must touch the table only after true.
bool Mixer::decodeDeferred(Handle sample, std::unique_lock<std::mutex>& guard)
{
    Voice* voice = findSample(sample);
    if (!voice)
        return false;
    // Nothing is deferred: the sample was loaded decoded, or an earlier call has already decoded
    // it.
    if (!voice->encoded)
        return true;
    const uint8_t* data = voice->encoded;
    const size_t size = voice->encodedSize;
    // The audio thread mixes on while the sound is decoded; the voice is looked up again
    // afterwards, as the table may have changed.
    guard.unlock();
    std::optional<Pcm> pcm = decodePcm(data, size);
    std::shared_ptr<const Pcm> decoded;
    if (pcm)
        decoded = std::make_shared<const Pcm>(std::move(*pcm));
    std::unique_ptr<Voice> removed;
    guard.lock();
    // The old pointer can't be used after the gap, because another thread may have freed the
    // sample and with it the voice.
    voice = findSample(sample);
    if (!voice)
        return false;
    // Another caller finished the same decoding in the meantime. Its result stays and this one is
    // dropped; a null pointer here means that the sample is ready.
    if (voice->encoded != data)
        return voice->encoded == nullptr;
    voice->encoded = nullptr;
    voice->encodedSize = 0;
    if (!decoded) {
        // The voice is held in a local and the lock released first, so that its memory is freed
        // while the audio thread can already go on.
        removed = removeVoice(voice->handle);
        guard.unlock();
        return false;
    }
    voice->pcm = std::move(decoded);
    return true;
}

// The voice outlives the inner block, so its destructor runs after the lock is released.
void Mixer::sampleFree(Handle sample)
{
    std::unique_ptr<Voice> removed;
    {
        std::lock_guard guard(m_lock);
        if (Voice* voice = findSample(sample))
            removed = removeVoice(voice->handle);
    }
}

Handle Mixer::sampleGetChannel(Handle sample)
{
    std::unique_lock guard(m_lock);
    // The first request for a channel pays for the decoding of a sample loaded in place; later
    // ones find it done.
    if (!decodeDeferred(sample, guard))
        return 0;
    Voice* voice = findSample(sample);
    if (!voice)
        return 0;
    // The sample has one channel: taking it again takes it over, rewound and stopped.
    voice->state = ChannelState::Stopped;
    voice->pcmPosition = 0;
    voice->position = 0;
    voice->volume = 1.0f;
    voice->sliding = false;
    voice->stopAtSlideEnd = false;
    return voice->handle;
}

// Leaves the position and a running slide as they are. The slide goes on while the channel is
// stopped.
bool Mixer::sampleStop(Handle sample)
{
    std::lock_guard guard(m_lock);
    Voice* voice = findSample(sample);
    if (!voice)
        return false;
    voice->state = ChannelState::Stopped;
    return true;
}

// Streams loop without exception. Ogg Vorbis is decoded bit by bit during playback, straight from
// the caller's bytes, which must therefore outlive the stream; other formats are decoded whole
// here and no longer need them.
Handle Mixer::streamCreate(const uint8_t* data, int32_t size)
{
    if (!data || size <= 0)
        return 0;
    auto voice = std::make_unique<Voice>();
    voice->bus = Bus::Streams;
    voice->looping = Looping::On;
    if (detectFormat(data, static_cast<size_t>(size)) == SoundFormat::OggVorbis) {
        voice->ogg = OggSource::open(data, static_cast<size_t>(size));
        if (!voice->ogg)
            return 0;
    } else {
        std::optional<Pcm> pcm = decodePcm(data, static_cast<size_t>(size));
        if (!pcm)
            return 0;
        voice->pcm = std::make_shared<const Pcm>(std::move(*pcm));
    }
    std::lock_guard guard(m_lock);
    // With no sample handle given, the voice keeps the one that marks a stream, and the caller
    // gets the channel handle.
    return addVoice(std::move(voice));
}

void Mixer::streamFree(Handle stream)
{
    std::unique_ptr<Voice> removed;
    {
        std::lock_guard guard(m_lock);
        const Voice* voice = find(stream);
        // A sample's channel is refused here, since its voice belongs to the sample and goes with
        // sampleFree.
        if (voice && voice->sample == 0)
            removed = removeVoice(stream);
    }
}

bool Mixer::channelPlay(Handle channel, PlayFrom from)
{
    std::lock_guard guard(m_lock);
    Voice* voice = find(channel);
    if (!voice)
        return false;
    // A sound that has run out restarts from its first frame even when asked to continue, as there
    // is nothing left to continue with.
    bool atEnd = (voice->pcm && voice->pcmPosition >= voice->pcm->frames()) || (voice->ogg && voice->ogg->ended());
    if (from == PlayFrom::Start || atEnd) {
        voice->pcmPosition = 0;
        voice->position = 0;
        if (voice->ogg && !voice->ogg->rewind()) {
            voice->state = ChannelState::Stopped;
            return false;
        }
    }
    voice->state = ChannelState::Playing;
    return true;
}

// Only a playing channel can be paused, so a stopped one is not turned into a paused one by
// mistake.
bool Mixer::channelPause(Handle channel)
{
    std::lock_guard guard(m_lock);
    Voice* voice = find(channel);
    if (!voice || voice->state != ChannelState::Playing)
        return false;
    voice->state = ChannelState::Paused;
    return true;
}

bool Mixer::channelStop(Handle channel)
{
    std::lock_guard guard(m_lock);
    Voice* voice = find(channel);
    if (!voice)
        return false;
    voice->state = ChannelState::Stopped;
    return true;
}

ChannelState Mixer::channelIsActive(Handle channel) const
{
    std::lock_guard guard(m_lock);
    const Voice* voice = find(channel);
    return voice ? voice->state : ChannelState::Stopped;
}

// Setting a volume cancels a running slide, including its stop at the end. The cancelled slide
// queues no notification, and a registered callback stays for the next slide that ends.
bool Mixer::channelSetVolume(Handle channel, int volume)
{
    std::lock_guard guard(m_lock);
    Voice* voice = find(channel);
    if (!voice)
        return false;
    voice->sliding = false;
    voice->stopAtSlideEnd = false;
    voice->volume = static_cast<float>(clampVolume(volume)) / 100.0f;
    return true;
}

// The channel's own volume from 0 to 100, without the global volume. As no real volume is
// negative, -1 marks an unknown handle.
float Mixer::channelGetVolume(Handle channel) const
{
    std::lock_guard guard(m_lock);
    const Voice* voice = find(channel);
    return voice ? voice->volume * 100.0f : -1.0f;
}

// A new slide replaces the running one and starts from the volume reached so far. The length is
// counted in output frames, so the slide keeps time with the mixing and not with a clock.
bool Mixer::channelSlideVolume(Handle channel, int volume, int milliseconds)
{
    std::lock_guard guard(m_lock);
    Voice* voice = find(channel);
    if (!voice)
        return false;
    // Compared before clamping, which would otherwise hide the special value.
    bool stop = volume == SlideToStop;
    int64_t frames = static_cast<int64_t>(std::max(milliseconds, 0)) * OutputFrequency / 1000;
    voice->sliding = true;
    voice->stopAtSlideEnd = stop;
    voice->slideTarget = stop ? 0.0f : static_cast<float>(clampVolume(volume)) / 100.0f;
    voice->slideFramesLeft = frames;
    // A slide without length, or with a negative one, ends at once. This also keeps the step below
    // from dividing by zero.
    if (frames == 0) {
        endSlide(*voice);
        return true;
    }
    // From volume 1.0 to 0.0 over 1000 frames the step is -0.001 a frame.
    voice->slideStep = (voice->slideTarget - voice->volume) / static_cast<float>(frames);
    return true;
}

uint64_t Mixer::channelGetPosition(Handle channel) const
{
    std::lock_guard guard(m_lock);
    const Voice* voice = find(channel);
    return voice ? voice->position : 0;
}

bool Mixer::channelSetSlideEnd(Handle channel, SlideEndCallback callback, void* user)
{
    std::lock_guard guard(m_lock);
    Voice* voice = find(channel);
    if (!voice)
        return false;
    voice->slideEnd = callback;
    voice->slideEndUser = user;
    return true;
}

void Mixer::mix(int16_t* out, int frames)
{
    std::lock_guard guard(m_lock);
    // The work buffers hold BlockFrames frames, so a longer request is cut up: 1200 frames are
    // mixed as 512, 512 and 176.
    while (frames > 0) {
        int block = std::min(frames, BlockFrames);
        std::fill_n(m_accumulator.begin(), 2 * block, 0);
        for (auto& voice : m_voices)
            mixVoice(*voice, block);
        // The sum is kept in 32 bits until here, so a peak that another voice cancels out isn't
        // cut off on the way.
        for (int i = 0; i < 2 * block; ++i)
            out[i] = clampSample(m_accumulator[static_cast<size_t>(i)]);
        out += 2 * block;
        frames -= block;
    }
}

void Mixer::advanceUnheard(int frames)
{
    std::lock_guard guard(m_lock);
    if (frames <= 0)
        return;
    for (auto& voice : m_voices)
        advanceVoiceUnheard(*voice, frames);
}

void Mixer::dispatchPendingCallbacks()
{
    // Only what was queued before this call runs now: a callback that starts an instant
    // slide is answered at the next frame, so a callback chain cannot spin here for ever.
    size_t budget = 0;
    {
        std::lock_guard guard(m_lock);
        budget = m_pendingCount;
    }
    while (budget-- > 0) {
        PendingSlideEnd pending;
        {
            std::lock_guard guard(m_lock);
            // The queue can have shrunk since it was counted, because a callback that frees a
            // sound also removes that sound's notifications.
            if (m_pendingCount == 0)
                return;
            pending = m_pending[0];
            // Closes the gap at the front, so notifications run in the order in which the slides
            // ended.
            std::move(m_pending.begin() + 1, m_pending.begin() + static_cast<std::ptrdiff_t>(m_pendingCount), m_pending.begin());
            --m_pendingCount;
        }
        // Called without the lock, which isn't recursive: the callback may itself call the mixer.
        pending.callback(pending.channel, pending.user);
    }
}

Handle Mixer::addVoice(std::unique_ptr<Voice> voice)
{
    voice->handle = nextHandle();
    Handle handle = voice->handle;
    m_voices.push_back(std::move(voice));
    return handle;
}

std::unique_ptr<Voice> Mixer::removeVoice(Handle handle)
{
    auto it = std::find_if(m_voices.begin(), m_voices.end(), [handle](const auto& v) { return v->handle == handle; });
    if (it == m_voices.end())
        return nullptr;
    std::unique_ptr<Voice> voice = std::move(*it);
    m_voices.erase(it);
    // Notifications still queued for this channel go too, so that none is dispatched later for a
    // sound that is gone.
    auto kept = std::remove_if(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(m_pendingCount),
        [handle](const PendingSlideEnd& p) { return p.channel == handle; });
    m_pendingCount = static_cast<size_t>(kept - m_pending.begin());
    return voice;
}

Voice* Mixer::find(Handle handle)
{
    if (handle == 0)
        return nullptr;
    for (auto& voice : m_voices) {
        if (voice->handle == handle)
            return voice.get();
    }
    return nullptr;
}

const Voice* Mixer::find(Handle handle) const
{
    return const_cast<Mixer*>(this)->find(handle);
}

Voice* Mixer::findSample(Handle sample)
{
    if (sample == 0)
        return nullptr;
    for (auto& voice : m_voices) {
        if (voice->sample == sample)
            return voice.get();
    }
    return nullptr;
}

Handle Mixer::nextHandle()
{
    // Handles are never reused while in use, so a stale handle cannot reach a new sound.
    for (;;) {
        ++m_lastHandle;
        // 0 means no sound throughout the mixer, so it is skipped when the counter wraps.
        if (m_lastHandle == 0)
            continue;
        bool used = std::any_of(m_voices.begin(), m_voices.end(),
            [this](const auto& v) { return v->handle == m_lastHandle || v->sample == m_lastHandle; });
        if (!used)
            return m_lastHandle;
    }
}

// Takes at most BlockFrames frames, the size of m_source, and adds to what earlier voices left in
// the accumulator.
void Mixer::mixVoice(Voice& voice, int frames)
{
    if (voice.state != ChannelState::Playing) {
        // Slides run on paused and stopped channels too, so a fade always ends.
        if (voice.sliding)
            advanceSlide(voice, frames);
        return;
    }
    int got = readVoiceFrames(voice, m_source.data(), frames);
    float global = static_cast<float>(voice.bus == Bus::Streams ? m_streamVolume : m_sampleVolume) / 100.0f;
    int mixed = 0;
    while (mixed < got) {
        // Worked out for each frame, as a slide changes the volume within the block. A channel at
        // 0.5 under a global volume of 80 has a gain of 0.4, so a value of 10000 adds 4000.
        float gain = voice.volume * global;
        size_t i = 2 * static_cast<size_t>(mixed);
        m_accumulator[i] += static_cast<int32_t>(static_cast<float>(m_source[i]) * gain);
        m_accumulator[i + 1] += static_cast<int32_t>(static_cast<float>(m_source[i + 1]) * gain);
        ++mixed;
        if (voice.sliding) {
            voice.volume += voice.slideStep;
            if (--voice.slideFramesLeft <= 0) {
                endSlide(voice);
                // A slide that stops the channel silences it from the very next frame, not from
                // the next block.
                if (voice.state != ChannelState::Playing)
                    break;
            }
        }
    }
    voice.position += static_cast<uint64_t>(mixed);
    // A sound that ran out of frames has ended.
    if (voice.state == ChannelState::Playing && got < frames)
        voice.state = ChannelState::Stopped;
    // The sound ended before its slide; the slide still passes through the rest of the block.
    if (voice.sliding && mixed < frames)
        advanceSlide(voice, frames - mixed);
}

void Mixer::advanceVoiceUnheard(Voice& voice, int frames)
{
    if (voice.state != ChannelState::Playing) {
        if (voice.sliding)
            advanceSlide(voice, frames);
        return;
    }
    // The request may be longer than a block; m_source only serves as scratch space of BlockFrames
    // frames.
    const int got = skipVoiceFrames(voice, frames, m_source.data(), BlockFrames);
    // As in mixVoice: the source gives `got` frames; a slide that ends among them and stops
    // the channel cuts the frames that count as played at its last frame.
    int played = got;
    if (voice.sliding && got > 0) {
        if (voice.slideFramesLeft <= got) {
            // Read before endSlide sets it to 0. With 512 frames given and 100 left in a stopping
            // slide, 100 count as played.
            const auto last = static_cast<int>(voice.slideFramesLeft);
            endSlide(voice);
            if (voice.state != ChannelState::Playing)
                played = last;
        } else {
            voice.volume += voice.slideStep * static_cast<float>(got);
            voice.slideFramesLeft -= got;
        }
    }
    voice.position += static_cast<uint64_t>(played);
    if (voice.state == ChannelState::Playing && got < frames)
        voice.state = ChannelState::Stopped;
    if (voice.sliding && played < frames)
        advanceSlide(voice, frames - played);
}

// Moves a slide by many frames in one step, for stretches in which no frame of the voice is mixed.
void Mixer::advanceSlide(Voice& voice, int64_t frames)
{
    if (frames >= voice.slideFramesLeft) {
        endSlide(voice);
        return;
    }
    voice.volume += voice.slideStep * static_cast<float>(frames);
    voice.slideFramesLeft -= frames;
}

void Mixer::endSlide(Voice& voice)
{
    // Set to the target exactly, which removes the rounding gathered by adding the step many
    // times.
    voice.volume = voice.slideTarget;
    voice.sliding = false;
    voice.slideFramesLeft = 0;
    if (voice.stopAtSlideEnd) {
        voice.stopAtSlideEnd = false;
        voice.state = ChannelState::Stopped;
    }
    // Runs under the lock, often on the audio thread, so the callback is only noted in a fixed
    // array. It is then cleared: one registration answers one slide.
    if (voice.slideEnd && m_pendingCount < MaxPending) {
        m_pending[m_pendingCount++] = { voice.handle, voice.slideEnd, voice.slideEndUser };
        voice.slideEnd = nullptr;
        voice.slideEndUser = nullptr;
    }
}

}
