// Carries the sessions of a Server over TCP, on loopback only.
#pragma once

#include <memory>

namespace dev {

class Server;

class GamePort {
public:
    /// Port 0 takes a free one. Throws when the port cannot be had.
    GamePort(Server& server, int port);
    ~GamePort();

    int port() const;
    /// Accepts, reads and writes for that long; with 0, only what is ready.
    void serve(double seconds);
    /// Drops every connection, as a network failure would.
    void cutAll();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace dev
