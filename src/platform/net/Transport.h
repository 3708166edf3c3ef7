#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace ZV {

/// A byte stream to one peer. No call blocks, and nothing happens between calls.
class Transport {
public:
    enum class State { CLOSED, CONNECTING, OPEN };

    virtual ~Transport() = default;

    /// Starts to connect, in place of any earlier connection.
    virtual void open(const std::string& host, int port) = 0;
    virtual void close() = 0;

    /// Queues bytes for the peer; ignored unless the stream is open.
    virtual void write(std::string_view bytes) = 0;

    /// Moves the connection on and appends at most `limit` arrived bytes to `received`.
    /// The call that finishes connecting reads nothing, so a caller sees OPEN before the stream can end.
    virtual State poll(std::string& received, std::size_t limit) = 0;

    /// Why the stream closed by itself.
    virtual std::string lastError() const = 0;
};

std::unique_ptr<Transport> makeTcpTransport();

}  // namespace ZV
