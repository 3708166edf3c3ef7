/*
 * Runs one TCP connection at a time on a private io_context that moves only inside poll. Opening
 * creates a shared TcpLink and starts to resolve the host; the handlers for resolving and
 * connecting then run within poll. Once the link is open, bytes go straight between the socket and
 * the caller's strings, with unsent ones queued in the link. A link that ended stays in place, so
 * its error can be read until close or open drops it.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "platform/net/Transport.h"

namespace ZV {
namespace {

using asio::ip::tcp;

constexpr std::size_t READ_CHUNK_SIZE = std::size_t{16} << 10;
constexpr std::size_t MAX_UNSENT_SIZE = std::size_t{16} << 20;

/// One connection attempt and what comes of it. Pending handlers share it, so an abandoned one harms no other.
struct TcpLink {
    explicit TcpLink(asio::io_context& context) : resolver(context), socket(context) {}

    void end(std::string reason) {
        asio::error_code ignored;
        resolver.cancel();
        socket.close(ignored);
        state = Transport::State::CLOSED;
        error = std::move(reason);
    }

    void finishConnecting(asio::error_code result) {
        if (!result) {
            // Reading and writing rely on would_block to stop their loops, so a socket that cannot
            // be made non-blocking is given up.
            socket.non_blocking(true, result);
        }
        if (result) {
            return end(result.message());
        }
        socket.set_option(tcp::no_delay(true), result);
        state = Transport::State::OPEN;
    }

    void flush() {
        asio::error_code result;
        while (!unsent.empty() && !result) {
            // Removes just what the socket took: of 100 queued bytes, 60 accepted leave 40 for the
            // next round, until the queue is empty or the socket would block.
            unsent.erase(0, socket.write_some(asio::buffer(unsent), result));
        }
        // The stream is left for read() to end: the peer's last packets may still be waiting.
        if (result && result != asio::error::would_block) {
            unsent.clear();
        }
        if (unsent.size() > MAX_UNSENT_SIZE) {
            end("the peer does not read");
        }
    }

    void read(std::string& received, std::size_t limit) {
        std::array<char, READ_CHUNK_SIZE> chunk;
        asio::error_code result;
        while (limit > 0 && !result) {
            // The buffer is the smaller of the chunk and the limit, so a limit of 20000 reads at
            // most 16384 bytes and then at most the rest. Bytes that arrived before an error are
            // kept, and the link ends afterwards.
            const std::size_t size = socket.read_some(asio::buffer(chunk, limit), result);
            received.append(chunk.data(), size);
            limit -= size;
        }
        if (result && result != asio::error::would_block) {
            end(result.message());
        }
    }

    tcp::resolver resolver;
    tcp::socket socket;
    Transport::State state = Transport::State::CONNECTING;
    std::string unsent;
    std::string error;
};

void connectLink(const std::shared_ptr<TcpLink>& link, const std::string& host, int port) {
    const auto onResolved = [link](asio::error_code result, const tcp::resolver::results_type& endpoints) {
        // A result that was already queued when the link ended still arrives here; without this
        // check it would start to connect again.
        if (link->state != Transport::State::CONNECTING) {
            return;
        }
        if (result) {
            return link->end(result.message());
        }
        asio::async_connect(link->socket, endpoints, [link](asio::error_code outcome, const tcp::endpoint&) {
            link->finishConnecting(outcome);
        });
    };
    link->resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service, onResolved);
}

class TcpTransport final : public Transport {
public:
    void open(const std::string& host, int port) override {
        close();
        _link = std::make_shared<TcpLink>(_context);
        // The failed link is kept rather than dropped, so that lastError can give the reason.
        if (host.empty() || port <= 0 || port > std::numeric_limits<std::uint16_t>::max()) {
            return _link->end("invalid address");
        }
        connectLink(_link, host, port);
    }

    void close() override {
        if (_link) {
            _link->end({});
            _link.reset();
        }
    }

    void write(std::string_view bytes) override {
        if (state() == State::OPEN) {
            _link->unsent.append(bytes);
            _link->flush();
        }
    }

    State poll(std::string& received, std::size_t limit) override {
        if (state() == State::OPEN) {
            _link->flush();
        }
        // The flush may have ended the link, so the state is asked again.
        if (state() == State::OPEN) {
            _link->read(received, limit);
        }
        // An io_context that ran out of work counts as stopped, and poll would run nothing without
        // the restart.
        _context.restart();
        _context.poll();
        return state();
    }

    std::string lastError() const override { return _link ? _link->error : std::string(); }

private:
    State state() const { return _link ? _link->state : State::CLOSED; }

    asio::io_context _context;
    // Declared after the context so that it is released first: its socket and resolver refer to
    // the context.
    std::shared_ptr<TcpLink> _link;
};

}  // namespace

std::unique_ptr<Transport> makeTcpTransport() {
    return std::make_unique<TcpTransport>();
}

}  // namespace ZV
