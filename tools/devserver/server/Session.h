// One client's connection, and who is playing on it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/server/Character.h"
#include "platform/base/Owner.h"
#include "platform/net/Frame.h"

namespace dev {

class Session : public Owner {
public:
    /// How bytes reach the client.
    struct Wire {
        std::function<void(std::string bytes)> write;
        /// Closes once what was written has gone out.
        std::function<void()> close;
    };

    explicit Session(Wire wire) : _wire(std::move(wire)) {}

    template <ZV::ServerPacket Packet>
    void send(const Packet& packet) {
        sendEncoded(Packet::ID, ZV::encode(packet));
    }
    void sendEncoded(int packetId, std::string_view body) { _wire.write(ZV::encodeFrame(packetId, body)); }
    /// Tells the client that a request has failed, with a row of the language table and its placeholders.
    void refuse(int requestId, int textId, std::vector<std::string> args = {});

    /// Empty before the account login.
    std::string account;
    /// Empty before the entry into the game.
    Ptr<Character> character;

private:
    friend class Server;

    Wire _wire;
    ZV::FrameReader _reader;
};

}  // namespace dev
