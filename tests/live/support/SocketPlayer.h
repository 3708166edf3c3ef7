// A second player on the same server, on a TCP connection of his own beside the client's, who speaks the wire by hand.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "devserver/server/Server.h"
#include "devserver/topics/session/Players.h"
#include "live/support/WorldNames.h"
#include "platform/base/Guard.h"
#include "platform/net/Frame.h"
#include "platform/net/Transport.h"
#include "protocol/AccountProtocol.h"
#include "protocol/SysProtocol.h"

class SocketPlayer {
public:
    /// `step` moves the game on, the server's port with it; the login waits for its answers so.
    SocketPlayer(dev::Server& server, int port, const std::string& account, std::function<void()> step)
        : _server(server), _transport(ZV::makeTcpTransport()), _step(std::move(step)), _account(account) {
        _transport->open(LOOPBACK, port);
        waitUntil("the connection", [this] { return read() == ZV::Transport::State::OPEN; });
        send(CS_ACCOUNT_LOGIN{.server_id = 1, .account = account});
        send(CS_CREATE_PLAYER{.name = worldNameFor(server, account), .sex = GameConsts::SEX_MAN});
        waitUntil("the character", [this] { return static_cast<bool>(session()); });
    }
    SocketPlayer(const SocketPlayer&) = delete;
    SocketPlayer& operator=(const SocketPlayer&) = delete;
    ~SocketPlayer() { _transport->close(); }

    template <class Packet>
    void send(const Packet& packet) {
        _transport->write(ZV::encodeFrame(Packet::ID, ZV::encode(packet)));
    }
    /// As typed into the GM console.
    void gm(const std::string& line) { send(CS_GM_COMMAND{line}); }
    /// What the server has sent of one kind so far.
    template <class Packet>
    std::vector<Packet> received() {
        read();
        std::vector<Packet> packets;
        for (const ZV::Frame& frame : _frames) {
            Packet packet;
            if (frame.id == Packet::ID && ZV::decode(frame.body, packet)) packets.push_back(packet);
        }
        return packets;
    }
    /// The server's side of him, none before his character is in.
    Ptr<dev::Session> session() const {
        const auto character = _server.characters().findByAccount(_account);
        return character ? _server.playerOf(character->id()) : nullptr;
    }
    dev::Character& character() const { return *session()->character; }
    std::string id() const { return character().id(); }
    /// The character's name, as other players read it.
    const std::string& name() const { return dev::baseData(character()).name; }

private:
    static constexpr auto LOOPBACK = "127.0.0.1";
    /// Real time, which the sockets live in.
    static constexpr std::chrono::seconds MOST_WAIT{20};
    static constexpr std::size_t READ_LIMIT = 1 << 20;

    ZV::Transport::State read() {
        std::string bytes;
        const auto state = _transport->poll(bytes, READ_LIMIT);
        _reader.append(bytes);
        while (const auto frame = _reader.next()) _frames.push_back(*frame);
        return state;
    }
    void waitUntil(const std::string& what, const std::function<bool()>& isDone) {
        const auto end = std::chrono::steady_clock::now() + MOST_WAIT;
        while (!isDone() && std::chrono::steady_clock::now() < end) _step();
        ensure(isDone(), fmt::format("{} of \"{}\" did not come", what, _account));
    }

    dev::Server& _server;
    std::unique_ptr<ZV::Transport> _transport;
    std::function<void()> _step;
    std::string _account;
    ZV::FrameReader _reader;
    std::vector<ZV::Frame> _frames;
};
