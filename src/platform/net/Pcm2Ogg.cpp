/*
 * Reads a file of raw speech samples into memory, encodes it as one Ogg Vorbis stream and writes
 * the result in one go. VorbisEncoder holds the chain of states: samples enter the analysis state,
 * come out as blocks, become packets and leave as pages appended to _output. One object serves one
 * encode call, since that call ends the stream and moves the output away.
 */
#include "platform/net/Pcm2Ogg.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>

#include "platform/base/Files.h"

namespace ZV {
namespace {

constexpr long SPEECH_SAMPLE_RATE = 16000;
constexpr float SPEECH_QUALITY = 0.1F;
constexpr std::size_t SAMPLE_SIZE = 2;
constexpr std::size_t SAMPLES_PER_BLOCK = 1024;
constexpr float FULL_SCALE = 32768.0F;

float sampleAt(std::string_view pcm, std::size_t index) {
    const auto low = static_cast<unsigned char>(pcm[index * SAMPLE_SIZE]);
    const auto high = static_cast<unsigned char>(pcm[index * SAMPLE_SIZE + 1]);
    // Dividing by 32768 maps the samples to -1 up to just below 1: the bytes 00 80 make -32768 and
    // so -1.0, and 00 40 make 16384 and so 0.5.
    return static_cast<float>(static_cast<std::int16_t>(high << 8 | low)) / FULL_SCALE;
}

class VorbisEncoder {
public:
    VorbisEncoder(int bandwidth, int channels) : _channels(static_cast<std::size_t>(channels)) {
        double lowpassKilohertz = bandwidth / 1000.0;
        vorbis_info_init(&_info);
        // The steps build on one another, and the first failure stops the chain and leaves _ready
        // false. The low-pass has to be set before vorbis_encode_setup_init, which fixes the
        // settings.
        _ready = vorbis_encode_setup_vbr(&_info, channels, SPEECH_SAMPLE_RATE, SPEECH_QUALITY) == 0 &&
                 vorbis_encode_ctl(&_info, OV_ECTL_LOWPASS_SET, &lowpassKilohertz) == 0 &&
                 vorbis_encode_setup_init(&_info) == 0 && vorbis_analysis_init(&_dsp, &_info) == 0 &&
                 vorbis_block_init(&_dsp, &_block) == 0 && ogg_stream_init(&_stream, 1) == 0;
    }

    // _dsp keeps a pointer to _info, and _block one to _dsp, so a copy would still refer to the
    // states of the original.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // Clears in the reverse order of setup. The members start zeroed, so this also works when
    // setup stopped halfway.
    ~VorbisEncoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_dsp);
        vorbis_info_clear(&_info);
    }

    /// The whole Ogg stream; empty when the encoder could not be set up or there is no sample.
    std::string encode(std::string_view pcm) {
        // Counts samples per channel and drops an incomplete last group: 4099 bytes in two
        // channels give 1024, with 3 bytes left over.
        const std::size_t total = _ready ? pcm.size() / SAMPLE_SIZE / _channels : 0;
        if (total == 0) {
            return {};
        }
        writeHeaders();
        for (std::size_t first = 0; first < total; first += SAMPLES_PER_BLOCK) {
            addSamples(pcm, first, std::min(SAMPLES_PER_BLOCK, total - first));
        }
        // A count of 0 tells Vorbis that the input has ended, which releases the samples it still
        // holds back.
        vorbis_analysis_wrote(&_dsp, 0);
        encodeBlocks();
        writePages(ogg_stream_flush);
        return std::move(_output);
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_dsp, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&_stream, &header);
        }
        vorbis_comment_clear(&comment);
        // Vorbis audio has to begin on a fresh page, so the headers are flushed even though they
        // do not fill theirs.
        writePages(ogg_stream_flush);
    }

    void addSamples(std::string_view pcm, std::size_t first, std::size_t count) {
        float** buffer = vorbis_analysis_buffer(&_dsp, static_cast<int>(count));
        for (std::size_t sample = 0; sample < count; ++sample) {
            for (std::size_t channel = 0; channel < _channels; ++channel) {
                // The input interleaves the channels while Vorbis wants one array for each: in
                // stereo, sample 3 of channel 1 is number 3 * 2 + 1 = 7.
                buffer[channel][sample] = sampleAt(pcm, (first + sample) * _channels + channel);
            }
        }
        vorbis_analysis_wrote(&_dsp, static_cast<int>(count));
        encodeBlocks();
    }

    void encodeBlocks() {
        while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&_dsp, &packet) == 1) {
                ogg_stream_packetin(&_stream, &packet);
            }
            writePages(ogg_stream_pageout);
        }
    }

    void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        ogg_page page;
        while (nextPage(&_stream, &page) != 0) {
            // A page points into memory of the stream, so it is copied before the next one is
            // asked for.
            _output.append(page.header, page.header + page.header_len);
            _output.append(page.body, page.body + page.body_len);
        }
    }

    std::size_t _channels;
    vorbis_info _info{};
    vorbis_dsp_state _dsp{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    bool _ready = false;
    std::string _output;
};

}  // namespace

bool pcm2ogg(const std::string& pcmPath, const std::string& oggPath, int bandwidth, int channels) {
    const std::string ogg = VorbisEncoder(bandwidth, channels).encode(readFile(pcmPath).value_or(""));
    return !ogg.empty() && writeFileAtomically(oggPath, ogg);
}

}  // namespace ZV
