/*
 * Compresses a buffer of samples to an Ogg Vorbis file held in memory. Samples go into the Vorbis
 * analysis in chunks, come out as packets, and the Ogg stream gathers the packets into pages that
 * are appended to the result. The three header packets must enter the stream before any audio. One
 * object owns the library state, so every return path releases it.
 */
#include "OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace quillory {

namespace {

constexpr int streamSerial = 0x51554C4C;

void appendPage(std::vector<uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// The libvorbis objects of one encoding, released in the reverse order of their set-up.
struct VorbisEncoding {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // The two flags record how far the set-up came, so an early return clears only what was
    // initialised.
    bool dspReady { false };
    bool streamReady { false };

    VorbisEncoding()
    {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisEncoding()
    {
        if (streamReady)
            ogg_stream_clear(&stream);
        if (dspReady) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisEncoding(const VorbisEncoding&) = delete;
    VorbisEncoding& operator=(const VorbisEncoding&) = delete;
};

}

std::vector<uint8_t> encodeOgg(const AudioBuffer& buffer, float quality, const std::string& title)
{
    std::vector<uint8_t> out;
    VorbisEncoding enc;
    if (vorbis_encode_init_vbr(&enc.info, buffer.channels, AudioBuffer::sampleRate, quality) != 0)
        return {};
    if (!title.empty())
        vorbis_comment_add_tag(&enc.comment, "TITLE", title.c_str());
    if (vorbis_analysis_init(&enc.dsp, &enc.info) != 0)
        return {};
    vorbis_block_init(&enc.dsp, &enc.block);
    enc.dspReady = true;
    ogg_stream_init(&enc.stream, streamSerial);
    enc.streamReady = true;

    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &commentHeader);
    ogg_stream_packetin(&enc.stream, &codeHeader);
    ogg_page page;
    // The headers stand on pages of their own, as players expect.
    while (ogg_stream_flush(&enc.stream, &page) != 0)
        appendPage(out, page);

    // Moves everything the encoder has ready into the output: blocks are analysed, handed to the
    // bitrate management, fetched back as packets and packed into pages. It runs after each write,
    // and pageout yields a page only once enough data has gathered.
    auto drain = [&]() {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
            vorbis_analysis(&enc.block, nullptr);
            vorbis_bitrate_addblock(&enc.block);
            while (vorbis_bitrate_flushpacket(&enc.dsp, &packet) == 1) {
                ogg_stream_packetin(&enc.stream, &packet);
                while (ogg_stream_pageout(&enc.stream, &page) != 0)
                    appendPage(out, page);
            }
        }
    };

    const size_t frames = buffer.frames();
    const size_t chunk = 4096;
    for (size_t start = 0; start < frames; start += chunk) {
        // The last chunk may be shorter: 10000 frames go in as 4096, 4096 and 1808.
        size_t count = std::min(chunk, frames - start);
        // The library lends one array per channel, to be filled before the matching
        // vorbis_analysis_wrote call.
        float** channels = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(count));
        for (size_t i = 0; i < count; ++i) {
            for (int c = 0; c < buffer.channels; ++c)
                channels[c][i] = buffer.at(start + i, c);
        }
        vorbis_analysis_wrote(&enc.dsp, static_cast<int>(count));
        drain();
    }
    // Zero frames written marks the end of the stream; the last page carries the exact
    // length, so a decoder stops on the loop point and not on a block boundary.
    vorbis_analysis_wrote(&enc.dsp, 0);
    drain();
    // Flushing forces out a partly filled page that pageout would keep waiting for more data.
    while (ogg_stream_flush(&enc.stream, &page) != 0)
        appendPage(out, page);
    return out;
}

}
