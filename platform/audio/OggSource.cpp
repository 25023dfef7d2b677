/*
 * Plays an Ogg Vorbis sound from memory as 16-bit stereo at OutputFrequency. read interpolates
 * between two neighbouring source frames that nextFrame supplies from a decoded buffer, and refill
 * fills that buffer through vorbisfile, which reaches the bytes by the three callbacks at the end.
 * skipLooping only counts time, and the next read turns the count into a single seek. The bytes
 * are not copied, so they must outlive the source. Once m_ended is set, read gives nothing until
 * rewind succeeds.
 */
#include "platform/audio/OggSource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace quillory::audio {

namespace {

// Reads that fail in a row (holes in the data) before the sound is given up.
constexpr int MaxFailedReads = 16;

// The sample rates a real sound file has. A damaged header outside them would make the
// resampler read thousands of frames for each one it writes.
bool usableLayout(const vorbis_info* info)
{
    return info && info->channels >= 1 && info->rate >= 1000 && info->rate <= 384000;
}

}

std::unique_ptr<OggSource> OggSource::open(const uint8_t* data, size_t size)
{
    if (!data || size == 0)
        return nullptr;
    std::unique_ptr<OggSource> source(new OggSource);
    source->m_data = data;
    source->m_size = size;
    // There is no close callback, because the memory belongs to the caller.
    ov_callbacks callbacks { &OggSource::readBytes, &OggSource::seekBytes, nullptr, &OggSource::tellBytes };
    if (ov_open_callbacks(source.get(), &source->m_file, nullptr, 0, callbacks) != 0)
        return nullptr;
    // Set only after a successful open and before the layout check, so the destructor clears the
    // file when the layout is refused but not when opening failed.
    source->m_fileOpen = true;
    vorbis_info* info = ov_info(&source->m_file, -1);
    if (!usableLayout(info))
        return nullptr;
    source->m_channels = info->channels;
    // Source frames for each output frame: a file at half of OutputFrequency has a step of 0.5, so
    // each of its frames spans two output frames.
    source->m_step = static_cast<double>(info->rate) / OutputFrequency;
    return source;
}

OggSource::~OggSource()
{
    if (m_fileOpen)
        ov_clear(&m_file);
}

// Returns fewer frames than asked when the sound ends. The two frames and the fraction persist
// between calls, so consecutive reads join without a break.
int OggSource::read(int16_t* out, int frames, Looping looping)
{
    if (m_skipped > 0)
        catchUpSkipped();
    if (m_ended)
        return 0;
    // Interpolation needs two frames, so both are fetched at the start and again after a rewind or
    // a seek.
    if (!m_primed) {
        if (!nextFrame(m_current, looping) || !nextFrame(m_next, looping))
            return 0;
        m_primed = true;
    }
    int written = 0;
    while (written < frames) {
        auto f = static_cast<float>(m_fraction);
        // Between 100 and 200 at a fraction of 0.25 this gives 125.
        out[2 * written] = static_cast<int16_t>(m_current[0] + (m_next[0] - m_current[0]) * f);
        out[2 * written + 1] = static_cast<int16_t>(m_current[1] + (m_next[1] - m_current[1]) * f);
        ++written;
        m_fraction += m_step;
        // A step above 1 can pass several source frames for one output frame; they must all be
        // fetched to keep the place in the file.
        while (m_fraction >= 1.0) {
            m_fraction -= 1.0;
            m_current[0] = m_next[0];
            m_current[1] = m_next[1];
            if (!nextFrame(m_next, looping))
                return written;
        }
    }
    return written;
}

// Reports the full count because a looping sound never runs out. It must not be used for a sound
// that ends, as the catching up wraps around the file.
int OggSource::skipLooping(int frames)
{
    if (m_ended || frames <= 0)
        return 0;
    m_skipped += frames;
    return frames;
}

void OggSource::catchUpSkipped()
{
    const int64_t skipped = m_skipped;
    m_skipped = 0;
    const ogg_int64_t total = ov_pcm_total(&m_file, -1);
    // Without a known length there is no place to wrap to, and a length of 0 would make the
    // remainder below divide by zero.
    if (total <= 0) {
        m_ended = true;
        return;
    }
    // Where playing on would have got to, in the file's own frames: the interpolation's
    // current frame, the fraction between it and the next, and the time skipped since.
    double place = static_cast<double>(skipped) * m_step + m_fraction;
    ogg_int64_t current = 0;
    if (m_primed) {
        // The decoder's position lies past the frames still buffered, the next frame and
        // the current one.
        const ogg_int64_t told = ov_pcm_tell(&m_file);
        // With the decoder at 1000 and 590 frames still buffered, the next frame is 409 and the
        // current one 408.
        current = told - (m_decodedFrames - m_decodedIndex) - 2;
    }
    place += static_cast<double>(current);
    const auto whole = static_cast<ogg_int64_t>(place);
    // Several loops may have gone by: frame 2500 of a file with 1000 frames is frame 500.
    const ogg_int64_t target = ((whole % total) + total) % total;
    // The buffered frames belong to the old place, so they are dropped and read primes itself
    // again from the target.
    m_decodedFrames = 0;
    m_decodedIndex = 0;
    m_primed = false;
    m_fraction = place - static_cast<double>(whole);
    if (ov_pcm_seek(&m_file, target) != 0)
        m_ended = true;
}

bool OggSource::rewind()
{
    m_skipped = 0;
    m_decodedFrames = 0;
    m_decodedIndex = 0;
    m_fraction = 0.0;
    m_primed = false;
    m_ended = false;
    // If seeking to the first frame fails, going back to the first byte is tried before giving up.
    if (ov_pcm_seek(&m_file, 0) != 0 && ov_raw_seek(&m_file, 0) != 0)
        m_ended = true;
    return !m_ended;
}

bool OggSource::nextFrame(int16_t frame[2], Looping looping)
{
    if (m_decodedIndex >= m_decodedFrames && !refill(looping)) {
        m_ended = true;
        return false;
    }
    const int16_t* values = &m_decoded[static_cast<size_t>(m_decodedIndex) * m_channels];
    ++m_decodedIndex;
    frame[0] = values[0];
    // Mono goes to both sides; with more than two channels only the first two are heard.
    frame[1] = m_channels > 1 ? values[1] : values[0];
    return true;
}

// On true at least one frame is buffered. On false nextFrame marks the sound as ended.
bool OggSource::refill(Looping looping)
{
    m_decodedFrames = 0;
    m_decodedIndex = 0;
    int failures = 0;
    bool rewoundWithoutData = false;
    while (failures < MaxFailedReads) {
        int link = 0;
        long bytes = ov_read(&m_file, reinterpret_cast<char*>(m_decoded.data()),
            static_cast<int>(m_decoded.size() * sizeof(int16_t)), 0, 2, 1, &link);
        if (bytes > 0) {
            // A chained file may change its layout between links.
            vorbis_info* info = ov_info(&m_file, link);
            if (!usableLayout(info))
                return false;
            m_channels = info->channels;
            m_step = static_cast<double>(info->rate) / OutputFrequency;
            // Two bytes for each channel's value: 4096 bytes of stereo are 1024 frames.
            m_decodedFrames = static_cast<int>(bytes / (2 * m_channels));
            if (m_decodedFrames > 0)
                return true;
            ++failures;
        } else if (bytes == 0) {
            // The end of the file: a looping sound starts again, unless the file has no
            // frames at all, which would loop for ever.
            if (looping == Looping::Off || rewoundWithoutData)
                return false;
            if (ov_pcm_seek(&m_file, 0) != 0 && ov_raw_seek(&m_file, 0) != 0)
                return false;
            rewoundWithoutData = true;
        } else if (bytes == OV_HOLE) {
            // A gap in the data isn't the end, as the next read can carry on behind it; only a run
            // of them gives up.
            ++failures;
        } else {
            return false;
        }
    }
    return false;
}

// Follows fread: it returns whole items, and 0 at the end of the data. seekBytes keeps the offset
// within the size, so the remaining length can't wrap.
size_t OggSource::readBytes(void* destination, size_t size, size_t count, void* source)
{
    auto* self = static_cast<OggSource*>(source);
    if (size == 0 || count == 0)
        return 0;
    size_t wanted = size * count;
    size_t available = self->m_size - self->m_offset;
    size_t taken = std::min(wanted, available);
    std::memcpy(destination, self->m_data + self->m_offset, taken);
    self->m_offset += taken;
    return taken / size;
}

int OggSource::seekBytes(void* source, ogg_int64_t offset, int whence)
{
    auto* self = static_cast<OggSource*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(self->m_offset);
    else if (whence == SEEK_END)
        base = static_cast<ogg_int64_t>(self->m_size);
    else if (whence != SEEK_SET)
        return -1;
    ogg_int64_t target = base + offset;
    // The position just past the last byte is allowed, since vorbisfile seeks to the end to learn
    // the length. A refused seek leaves the offset unchanged.
    if (target < 0 || target > static_cast<ogg_int64_t>(self->m_size))
        return -1;
    self->m_offset = static_cast<size_t>(target);
    return 0;
}

long OggSource::tellBytes(void* source)
{
    return static_cast<long>(static_cast<OggSource*>(source)->m_offset);
}

}
