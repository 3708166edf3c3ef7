/*
 * Ties packet ids to handlers and moves packets between those handlers and the connection. Modules
 * register their bindings through `registerCtrlSocketLister`, which fills `_packets` and
 * `_controllers` together. Received frames, connect results and losses all end in `dispatch`, the
 * latter two encoded as packets first, so a controller handles them like any other packet.
 */
#include "core/net/Network.h"

#include "core/ProfileScope.h"
#include "core/mvc/BaseController.h"
#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "protocol/ConnectProtocol.h"
#include "protocol/SysProtocol.h"

namespace {

constexpr double START_RECV_LIMIT_TIME = 0.005;
// Too frequent to be worth a log line, like the heartbeat.
constexpr int NEVER_LOGGED_PACKET_ID = 10001;

bool writeTrafficReport(const std::string& path, const std::map<int, ZV::CNetWork::Traffic>& traffic) {
    std::string report = "id, count, size(byte)\n";
    for (const auto& [id, total] : traffic) report += fmt::format("{}, {}, {}\n", id, total.count, total.bytes);
    if (writeFileAtomically(path, report)) return true;
    log_error("can't open file:{}", path);
    return false;
}

}  // namespace

void Network::init() {
    _connection.registerScriptHandler({.packet = {this, &Network::onFrame},
                                       .connected = {this, &Network::onConnectResult},
                                       .lost = {this, &Network::onLost}});
    _connection.setHeartPacketId(CS_SYS_PING::ID);
    _connection.setHeartInterval(HEART_INTERVAL);
    _connection.setHeartTimeout(HEART_TIMEOUT);
    setRecvLimitTime(START_RECV_LIMIT_TIME);
}

// An id whose controller is gone counts as free, so a module whose start failed can register its
// packets again.
bool Network::isRegistered(int id) const {
    const auto controller = findIn(_controllers, id);
    return controller && *controller;
}

void Network::registerCtrlSocketLister(BaseController& controller, const std::vector<ZV::PacketBinding>& packets) {
    for (const ZV::PacketBinding& packet : packets) {
        // A missing handler is only logged here and the packet is registered all the same;
        // `dispatch` then warns when it arrives.
        if (!packet.handlerName.empty() && !packet.hasHandler()) {
            log_debug("{} handler is nil! packetId {}", packet.handlerName, packet.id);
        }
        // Ids earlier in the list stay registered when this throws.
        if (isRegistered(packet.id)) fail(fmt::format("Repeat register packetId {}", packet.id));
        _packets[packet.id] = packet;
        _controllers[packet.id] = &controller;
    }
}

void Network::sendMsg(int id, std::string_view body) {
    logTraffic("send", id);
    // This packet is not sent: its body only carries the address to connect to.
    if (id == CS_CONNECT::ID) {
        CS_CONNECT address;
        ensure(ZV::decode(body, address), "malformed CS_CONNECT");
        _connection.connect(address.ip, address.port);
    } else if (!_connection.send(id, body)) {
        log_debug("packetId {} was not sent: no connection", id);
    }
}

void Network::dispatch(int id, std::string_view body) {
    logTraffic("recv", id);
    const auto packet = findIn(_packets, id);
    // The registration is checked first, because `packet` may be dereferenced only for a known id.
    // Both maps gain their entries together, so a registered id has a binding too.
    if (!isRegistered(id) || !packet->hasHandler()) return log_warn("packetId {} has not handle", id);

    const ProfileScope scope("ProtoHandler : ", id);
    if (!packet->deliver(body)) log_warn("packetId {} is malformed and was dropped", id);
}

void Network::onFrame(const ZV::Frame& frame) {
    // These two ids report the state of the connection itself. `onConnectResult` and `onLost`
    // raise them through `dispatch` directly and so pass by this check.
    const bool isLocal = frame.id == SC_CONNECT::ID || frame.id == SC_DISCONNECT::ID;
    if (isLocal) return log_warn("packetId {} never comes from the server and was dropped", frame.id);
    dispatch(frame.id, frame.body);
}

void Network::onConnectResult(ZV::ConnectResult result) {
    dispatch(SC_CONNECT::ID, ZV::encode(SC_CONNECT{.result = static_cast<int>(result)}));
}

void Network::onLost(ZV::DisconnectReason reason) {
    dispatch(SC_DISCONNECT::ID, ZV::encode(SC_DISCONNECT{.reason = static_cast<int>(reason)}));
}

void Network::logTraffic(std::string_view direction, int id) const {
    // With `allPacketId` off, only the ids in `loggedPacketIds` go on. The next line drops the
    // heartbeat and the frequent packet even if they are listed there.
    if (!allPacketId && !loggedPacketIds.contains(id)) return;
    if (id == CS_SYS_PING::ID || id == NEVER_LOGGED_PACKET_ID) return;
    const auto packet = findIn(_packets, id);
    log_info("{}: {} {}", direction, id, packet ? packet->name : "");
}

void Network::stopProfile(const std::string& folder) {
    _connection.stopProfile();
    const ZV::CNetWork::Profile& profile = _connection.getProfile();
    // The second report is tried only if the first could be written, so an unusable folder gives
    // one error, not two.
    if (writeTrafficReport(folder + "send.csv", profile.sent)) {
        writeTrafficReport(folder + "receive.csv", profile.received);
    }
}
