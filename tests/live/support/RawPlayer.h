// A second player on the same server, who speaks the wire by hand.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "devserver/server/Server.h"
#include "devserver/topics/session/Players.h"
#include "live/support/WorldNames.h"
#include "platform/base/Guard.h"
#include "platform/net/Frame.h"
#include "protocol/AccountProtocol.h"
#include "protocol/SysProtocol.h"

/// The gold a character holds on the server.
inline std::int64_t goldOf(dev::Character& character) {
    return dev::baseData(character).gold;
}

class RawPlayer {
public:
    /// Each packet that the server sends him goes to `overheard`, when given, and is not kept for `received`.
    using Overheard = std::function<void(const ZV::Frame&)>;
    /// The player of a new character at level 30, under the name the world gives the account.
    RawPlayer(dev::Server& server, const std::string& account, Overheard overheard = {})
        : RawPlayer(server, account, Named{worldNameFor(server, account)}, std::move(overheard)) {}
    /// The same under the name given, for what depends on the name itself.
    struct Named {
        std::string name;
    };
    RawPlayer(dev::Server& server, const std::string& account, const Named& named, Overheard overheard = {})
        : _server(server), _overheard(std::move(overheard)) {
        logIn(account);
        makeCharacter(named.name);
        send(CS_GM_COMMAND{"level 30"});
    }
    /// The player of an account that has its character already, back on line.
    struct Returning {};
    RawPlayer(dev::Server& server, const std::string& account, Returning, Overheard overheard = {})
        : _server(server), _overheard(std::move(overheard)) {
        logIn(account);
        const auto character = server.characters().findByAccount(account);
        ensure(static_cast<bool>(character), fmt::format("no character for \"{}\" to come back to", account));
        send(CS_ACCOUNT_SELECTPLAYER{.player_id = character->id()});
    }
    /// An account whose character is still to be made, logged in.
    struct Unmade {};
    RawPlayer(dev::Server& server, const std::string& account, Unmade) : _server(server) { logIn(account); }
    /// Makes the character of an account that has none, at the first level, under the name the world gives it.
    void makeCharacter(int sex = GameConsts::SEX_MAN) { makeCharacter(worldNameFor(_server, _account, sex), sex); }
    void makeCharacter(const std::string& name, int sex = GameConsts::SEX_MAN) {
        send(CS_CREATE_PLAYER{.name = name, .sex = sex});
        // The naming rule may refuse the name, and no character would be made for the account.
        ensure(static_cast<bool>(session().character), fmt::format("no character named \"{}\" was made", name));
    }
    ~RawPlayer() {
        if (const Ptr<dev::Session> session = _session) _server.close(*session);
    }

    template <class Packet>
    void send(const Packet& packet) {
        if (const Ptr<dev::Session> session = _session)
            _server.receive(*session, ZV::encodeFrame(Packet::ID, ZV::encode(packet)));
    }
    /// A request of any kind, as its bytes.
    void sendEncoded(int packetId, std::string_view body) {
        if (const Ptr<dev::Session> session = _session) _server.receive(*session, ZV::encodeFrame(packetId, body));
    }
    /// What the server has sent of one kind since the last call.
    template <class Packet>
    std::vector<Packet> received() {
        while (const auto frame = _reader.next()) _frames.push_back(*frame);
        std::vector<Packet> packets;
        for (const auto& frame : _frames) {
            Packet packet;
            if (frame.id == Packet::ID && ZV::decode(frame.body, packet)) packets.push_back(packet);
        }
        return packets;
    }
    /// The server's latest refusal since the last `forget`, whole; an empty one when none came.
    SC_SYS_ERROR lastError() {
        const auto refusals = received<SC_SYS_ERROR>();
        return refusals.empty() ? SC_SYS_ERROR{} : refusals.back();
    }
    /// The text of the server's latest refusal since the last `forget`; 0 when none came.
    int lastRefusal() { return lastError().text_id; }
    /// Sends the request with what came before forgotten, and gives the text of the server's refusal of it; 0 when
    /// none came.
    template <class Request>
    int refusalOf(const Request& request) {
        forget();
        send(request);
        return lastRefusal();
    }
    /// Drops what the server has sent so far, for a player who stays on line through a long run.
    void forget() {
        _reader = {};
        _frames.clear();
    }
    std::string id() const { return Ptr<dev::Session>(_session)->character->id(); }
    /// As typed into the GM console.
    void gm(const std::string& line) { send(CS_GM_COMMAND{line}); }
    dev::Character& character() const { return *Ptr<dev::Session>(_session)->character; }
    /// The character's name, as other players read it.
    const std::string& name() const { return dev::baseData(character()).name; }
    dev::Session& session() const { return *Ptr<dev::Session>(_session); }
    std::int64_t gold() const { return goldOf(character()); }

private:
    void logIn(const std::string& account) {
        _account = account;
        _session = _server.open({[this](const std::string& bytes) { hear(bytes); }, [] {}});
        send(CS_ACCOUNT_LOGIN{.server_id = 1, .account = account});
    }
    void hear(const std::string& bytes) {
        _reader.append(bytes);
        if (!_overheard) return;
        while (const auto frame = _reader.next()) _overheard(*frame);
    }

    dev::Server& _server;
    Overheard _overheard;
    std::string _account;
    Weak<dev::Session> _session;
    ZV::FrameReader _reader;
    std::vector<ZV::Frame> _frames;
};
