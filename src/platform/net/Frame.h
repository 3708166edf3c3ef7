#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZV {

inline constexpr std::size_t FRAME_HEADER_SIZE = 8;

/// The most that a frame's length field may say; it counts the packet id and the body.
inline constexpr std::size_t MAX_FRAME_LENGTH = std::size_t{4} << 20;

/// One packet on the wire: a 32-bit length, a 32-bit packet id (both big-endian) and the encoded message.
struct Frame {
    int id{};
    std::string body;

    bool operator==(const Frame&) const = default;
};

/// Throws std::length_error for a body that no peer would accept.
std::string encodeFrame(int id, std::string_view body);

/// Cuts a byte stream into frames, however the stream was split or joined on its way.
class FrameReader {
public:
    void append(std::string_view bytes);

    /// The next whole frame; nothing while it is incomplete, and for good once the stream is broken.
    std::optional<Frame> next();

    /// True after an impossible length: the frame boundaries are lost and the connection must end.
    bool isBroken() const { return _broken; }

    std::size_t bufferedSize() const { return _buffer.size() - _offset; }

private:
    std::string _buffer;
    std::size_t _offset = 0;
    bool _broken = false;
};

}  // namespace ZV
