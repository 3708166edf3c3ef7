/*
 * Builds frames and cuts them out of a byte stream again. The reader gathers bytes in one buffer
 * and moves _offset past each frame it returns, so taking a frame does not shift the rest.
 */
#include "platform/net/Frame.h"

#include <stdexcept>

namespace ZV {
namespace {

constexpr std::size_t WORD_SIZE = 4;

void appendWord(std::string& out, std::uint32_t word) {
    for (const int shift : {24, 16, 8, 0}) {
        out.push_back(static_cast<char>(word >> shift));
    }
}

std::uint32_t readWord(std::string_view bytes) {
    std::uint32_t word = 0;
    for (const char byte : bytes.substr(0, WORD_SIZE)) {
        // Without the unsigned cast, a byte from 0x80 up could be sign-extended and overwrite the
        // higher bits.
        word = word << 8 | static_cast<unsigned char>(byte);
    }
    return word;
}

}  // namespace

std::string encodeFrame(int id, std::string_view body) {
    // The length leaves out its own four bytes: a body of 3 bytes gives length 7 and a frame of
    // 11.
    const std::size_t length = WORD_SIZE + body.size();
    if (length > MAX_FRAME_LENGTH) {
        throw std::length_error("packet " + std::to_string(id) + " is too long for a frame");
    }
    std::string frame;
    frame.reserve(WORD_SIZE + length);
    appendWord(frame, static_cast<std::uint32_t>(length));
    appendWord(frame, static_cast<std::uint32_t>(id));
    frame.append(body);
    return frame;
}

void FrameReader::append(std::string_view bytes) {
    if (_broken) {
        return;
    }
    // Dropping the consumed part only once it is the larger half keeps a long backlog linear.
    if (_offset > bufferedSize()) {
        _buffer.erase(0, _offset);
        _offset = 0;
    }
    _buffer.append(bytes);
}

std::optional<Frame> FrameReader::next() {
    const std::string_view rest = std::string_view(_buffer).substr(_offset);
    if (_broken || rest.size() < WORD_SIZE) {
        return std::nullopt;
    }
    const std::size_t length = readWord(rest);
    // Judged as soon as the length is there, so an impossible one is not waited for. Less than 4
    // could not hold the packet id.
    _broken = length < WORD_SIZE || length > MAX_FRAME_LENGTH;
    // An incomplete frame leaves _offset alone, so the next call reads the same length again.
    if (_broken || rest.size() < WORD_SIZE + length) {
        return std::nullopt;
    }
    const std::string_view content = rest.substr(WORD_SIZE, length);
    _offset += WORD_SIZE + length;
    return Frame{static_cast<int>(readWord(content)), std::string(content.substr(WORD_SIZE))};
}

}  // namespace ZV
