/*
 * Encodes mono float samples as an Ogg Vorbis stream held in memory. `encodeOgg` feeds them in
 * chunks to an `OggWriter`, whose constructor has already queued the three header packets. Each
 * write sends analysed blocks through the bitrate stage into the Ogg stream and appends the pages
 * that come out to one string. The bytes are complete only after a last write of 0 samples, which
 * drains the encoder.
 */
#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

#include "art/sound/Synth.h"

namespace art {
namespace {

class OggWriter {
public:
    OggWriter() {
        constexpr float QUALITY = 0.2f;
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, 1, SAMPLE_RATE, QUALITY)) throw std::runtime_error("no Vorbis encoder");
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, 1);
        vorbis_comment comment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (auto& header : headers) ogg_stream_packetin(&_stream, &header);
        // Flushing here closes the header page early, because Vorbis in Ogg wants its audio to
        // begin on a fresh page.
        takePages(ogg_stream_flush);
    }
    // A copy would share the library's pointers, and both destructors would free them.
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;
    // Clears in reverse order of the setup: the block refers to the state, and the state to the
    // info.
    ~OggWriter() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    /// A count of 0 ends the stream.
    void write(const float* samples, int count) {
        // The library hands out one buffer for each channel; mono has just the first.
        if (count > 0) std::copy_n(samples, count, vorbis_analysis_buffer(&_state, count)[0]);
        vorbis_analysis_wrote(&_state, count);
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet);)
                ogg_stream_packetin(&_stream, &packet);
        }
        // `pageout` yields a page only once enough data has gathered; at the end `flush` forces
        // out the rest.
        takePages(count > 0 ? ogg_stream_pageout : ogg_stream_flush);
    }
    const std::string& bytes() const { return _bytes; }

private:
    void takePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&_stream, &page);) {
            _bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::string _bytes;
};

}  // namespace

std::string encodeOgg(const std::vector<float>& samples) {
    constexpr std::size_t CHUNK = 4096;
    OggWriter writer;
    for (std::size_t at = 0; at < samples.size(); at += CHUNK) {
        // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808.
        writer.write(&samples[at], static_cast<int>(std::min(CHUNK, samples.size() - at)));
    }
    writer.write(nullptr, 0);
    return writer.bytes();
}

}  // namespace art
