/*
 * Moves bytes between TCP sockets and the server's sessions, all of it inside `serve`, on the
 * thread that calls it. Each accepted socket gets a `Link`, which opens a session, feeds it what
 * it reads and queues what it writes. A connection ends by one path: the socket closes, the
 * pending read fails, and its handler closes the session.
 */
#include "devserver/sockets/GamePort.h"

#include <array>
#include <utility>

#include <asio.hpp>

#include "devserver/server/Server.h"

namespace dev {
namespace {

using asio::ip::tcp;

// A client that has stopped reading is dropped, so that it cannot fill the memory.
constexpr std::size_t MOST_UNSENT_BYTES = 16 << 20;

// Kept alive by the handlers of its pending reads and writes, and gone when the last of them is
// done. It must be held by a `shared_ptr` before `start`, which calls `shared_from_this`.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link(Server& server, tcp::socket socket) : _server(server), _socket(std::move(socket)) {}

    void start() {
        asio::error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
        // The session keeps these callbacks, and a strong pointer in them would hold the link as
        // long as the session lives.
        const std::weak_ptr<Link> weak = shared_from_this();
        const auto write = [weak](const std::string& bytes) {
            if (const auto link = weak.lock()) link->write(bytes);
        };
        const auto close = [weak] {
            if (const auto link = weak.lock()) link->closeWhenSent();
        };
        _session = _server.open({write, close});
        read();
    }

    /// The pending read fails, and that ends the session.
    void cut() {
        asio::error_code ignored;
        _socket.close(ignored);
    }

private:
    void read() {
        _socket.async_read_some(asio::buffer(_received),
                                [self = shared_from_this()](asio::error_code error, std::size_t size) {
                                    // Empty once the server has freed the session; without a new
                                    // read the link then comes to its end.
                                    if (!self->_session) return;
                                    if (error) return self->_server.close(*self->_session);
                                    self->_server.receive(*self->_session, {self->_received.data(), size});
                                    self->read();
                                });
    }

    void write(const std::string& bytes) {
        // Checked before the append, so one packet may pass the 16,777,216 bytes. What `_sending`
        // holds is not counted.
        if (_unsent.size() > MOST_UNSENT_BYTES) return cut();
        _unsent += bytes;
        sendNext();
    }

    void closeWhenSent() {
        _isClosing = true;
        sendNext();
    }

    void sendNext() {
        // One write at a time, and its buffer must stay untouched until it is done. If B and C
        // come while A is going out, they gather in `_unsent` and leave together in the next
        // write.
        if (!_sending.empty()) return;
        if (_unsent.empty()) {
            // Reached only with both buffers empty, so a refusal sent just before the close still
            // goes out.
            if (_isClosing) cut();
            return;
        }
        _sending = std::exchange(_unsent, {});
        asio::async_write(_socket, asio::buffer(_sending),
                          [self = shared_from_this()](asio::error_code error, std::size_t) {
                              self->_sending.clear();
                              error ? self->cut() : self->sendNext();
                          });
    }

    Server& _server;
    tcp::socket _socket;
    Weak<Session> _session;
    std::array<char, 16 * 1024> _received{};
    std::string _sending;
    std::string _unsent;
    bool _isClosing = false;
};

}  // namespace

struct GamePort::Impl {
    Impl(Server& server, int port)
        : server(server), acceptor(io, {asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}) {}

    void accept() {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (!error) {
                const auto link = std::make_shared<Link>(server, std::move(socket));
                std::erase_if(links, [](const auto& known) { return known.expired(); });
                links.push_back(link);
                link->start();
            }
            // Also after an error, so one failed accept does not end the listening. The accept
            // that is always pending keeps `io` from running out of work and stopping.
            accept();
        });
    }

    Server& server;
    asio::io_context io;
    tcp::acceptor acceptor;
    // Weak, so that a finished link can go; expired entries are dropped at the next accept.
    std::vector<std::weak_ptr<Link>> links;
};

GamePort::GamePort(Server& server, int port) : _impl(std::make_unique<Impl>(server, port)) {
    _impl->accept();
}

GamePort::~GamePort() = default;

int GamePort::port() const {
    return _impl->acceptor.local_endpoint().port();
}

void GamePort::serve(double seconds) {
    using namespace std::chrono;
    if (seconds > 0) _impl->io.run_for(round<microseconds>(duration<double>(seconds)));
    _impl->io.poll();
}

void GamePort::cutAll() {
    for (const auto& known : _impl->links) {
        if (const auto link = known.lock()) link->cut();
    }
}

}  // namespace dev
