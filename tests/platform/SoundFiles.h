/*
 * Builds complete sound files in memory, without touching the disk. The WAV makers share one
 * writer that takes each sample from a function, while the Ogg maker feeds a sine tone to the
 * encoder in steps and collects the finished pages. A test that damages such an Ogg file can then
 * have its page checksums made valid again.
 */
#pragma once

// Sound files made on the spot for the audio tests and benchmarks: WAV written by hand and
// Ogg Vorbis encoded with libvorbisenc.

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace quillory::testing {

using Bytes = std::vector<uint8_t>;

// Appends the low `bytes` bytes of value, lowest first: 0x1234 in two bytes gives 0x34, 0x12.
// Higher bytes are dropped, and `bytes` may be at most 4, the width of the value.
inline void putLittle(Bytes& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A 16-bit PCM WAV file; `value(frame, channel)` gives each sample.
inline Bytes makeWav(int frames, int channels, int rate, const std::function<int16_t(int, int)>& value)
{
    Bytes out;
    uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    out.insert(out.end(), { 'R', 'I', 'F', 'F' });
    // The RIFF size leaves out its own field and the four bytes before it: 100 stereo frames are
    // 400 data bytes, so it holds 436 and the file has 444.
    putLittle(out, 36 + dataBytes, 4);
    out.insert(out.end(), { 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ' });
    // The format chunk: 16 bytes long, type 1 for PCM, channels, rate, bytes per second, bytes per
    // frame and bits per sample. Stereo at 44100 Hz gives 176400 and 4 for the two byte counts.
    putLittle(out, 16, 4);
    putLittle(out, 1, 2);
    putLittle(out, static_cast<uint32_t>(channels), 2);
    putLittle(out, static_cast<uint32_t>(rate), 4);
    putLittle(out, static_cast<uint32_t>(rate * channels * 2), 4);
    putLittle(out, static_cast<uint32_t>(channels * 2), 2);
    putLittle(out, 16, 2);
    out.insert(out.end(), { 'd', 'a', 't', 'a' });
    putLittle(out, dataBytes, 4);
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c)
            putLittle(out, static_cast<uint16_t>(value(f, c)), 2);
    }
    return out;
}

// A stereo 44100 Hz WAV holding one constant value: its mixed output shows the gain.
inline Bytes constantWav(int frames, int16_t level)
{
    return makeWav(frames, 2, 44100, [level](int, int) { return level; });
}

// A stereo WAV whose left value counts the frames: the mixed output shows the position.
inline Bytes rampWav(int frames)
{
    // The remainder keeps the count within 16 bits; it starts again at 0 on frame 30000, so a
    // value names one position only in shorter files.
    return makeWav(frames, 2, 44100, [](int f, int) { return static_cast<int16_t>(f % 30000); });
}

// An Ogg Vorbis file of a sine tone.
inline Bytes makeOgg(double seconds, int channels, int rate, double frequency, float amplitude)
{
    Bytes out;
    vorbis_info info;
    vorbis_info_init(&info);
    // Settings the encoder refuses give an empty result, not a partial file.
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    ogg_page page;
    ogg_packet packet;
    // Copies the page at once, because its memory belongs to the stream and is reused by later
    // calls.
    auto appendPage = [&out](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing writes out the headers even if the page is not full, so the audio starts on a fresh
    // page as Vorbis in Ogg requires.
    while (ogg_stream_flush(&stream, &page))
        appendPage(page);
    // Moves all that is ready from blocks to packets to pages. Only pages that are full enough
    // come out here; the rest waits for the final flush.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                    appendPage(page);
            }
        }
    };
    int total = static_cast<int>(seconds * rate);
    for (int done = 0; done < total;) {
        int n = std::min(1024, total - done);
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        for (int i = 0; i < n; ++i) {
            // The phase comes from the position in the whole tone, so there is no jump between
            // steps.
            float v = amplitude * static_cast<float>(std::sin(2.0 * M_PI * frequency * (done + i) / rate));
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = v;
        }
        vorbis_analysis_wrote(&dsp, n);
        drain();
        done += n;
    }
    // Writing zero samples marks the end of the stream; the encoder then releases its last blocks,
    // which need one more drain.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page))
        appendPage(page);
    // The encoder state refers to info, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Recomputes the checksum of every Ogg page, so that damage done to the packets inside
// reaches the decoder instead of being dropped with the page.
inline void resealOggPages(Bytes& ogg)
{
    // Ogg's own checksum: highest bit first, starting at 0 and with no final inversion, so the
    // common zlib CRC-32 would not match.
    auto crc = [](const uint8_t* data, size_t size) {
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i) {
            value ^= static_cast<uint32_t>(data[i]) << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x80000000u) ? (value << 1) ^ 0x04c11db7u : value << 1;
        }
        return value;
    };
    size_t at = 0;
    // A page is 27 fixed bytes, a table of segment lengths and the segments: lengths 255 and 10
    // make 27 + 2 + 265 = 294 bytes. Damage must spare the "OggS" marks and these lengths, since
    // the walk stops at the first page that does not fit and leaves the rest as it was.
    while (at + 27 <= ogg.size() && std::memcmp(&ogg[at], "OggS", 4) == 0) {
        size_t segments = ogg[at + 26];
        if (at + 27 + segments > ogg.size())
            return;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += ogg[at + 27 + i];
        size_t length = 27 + segments + body;
        if (at + length > ogg.size())
            return;
        // The checksum is defined over the page with its own field set to zero, so the old value
        // has to go first.
        std::memset(&ogg[at + 22], 0, 4);
        uint32_t value = crc(&ogg[at], length);
        for (int i = 0; i < 4; ++i)
            ogg[at + 22 + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
        at += length;
    }
}

}
