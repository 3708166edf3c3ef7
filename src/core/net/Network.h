// The packet dispatcher: sends packets to the game server and hands each received one to its controller.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/net/CNetWork.h"
#include "platform/net/codec/PacketBinding.h"

class BaseController;

class Network : public Owner {
public:
    static constexpr double HEART_INTERVAL = 5;
    static constexpr double HEART_TIMEOUT = 30;

    // Seconds that a frame may spend on received packets.
    static constexpr double NormalRecvLimitTime = 0.02;
    static constexpr double PvpRecvLimitTime = 0.025;
    static constexpr double MultiPlayerRecvLimitTime = 0.035;

    // For developers: log every packet, or those of some ids.
    bool allPacketId = false;
    std::set<int> loggedPacketIds;

    Network(ZV::Transport& transport, const Clock& clock) : _connection(transport, clock) {}

    void init();
    void update() { _connection.update(); }

    /// Takes what a protocol's `bind` gives; the handlers live as long as the controller. Throws on a known id.
    void registerCtrlSocketLister(BaseController& controller, const std::vector<ZV::PacketBinding>& packets);
    /// The controller that registered each packet, sent or received.
    const std::map<int, Weak<BaseController>>& getCtrlDic() const { return _controllers; }

    /// CS_CONNECT opens the connection. Any other packet is dropped while there is none.
    template <ZV::ClientPacket Packet>
    void sendMsg(const Packet& packet) {
        sendMsg(Packet::ID, ZV::encode(packet));
    }
    void sendMsg(int id, std::string_view body);

    /// Hands a packet to its handler as if it had just arrived.
    void dispatch(int id, std::string_view body);

    /// No SC_DISCONNECT follows. False when there was nothing to close.
    bool disconnect() { return _connection.disconnect(); }
    void setRecvLimitTime(double seconds) { _connection.enableRecvLimitTime(seconds); }
    ZV::CNetWork& connection() { return _connection; }

    void startProfile() { _connection.startProfile(); }
    /// Writes "send.csv" and "receive.csv"; the folder ends in "/", or is the working folder.
    void stopProfile(const std::string& folder = {});

private:
    void onFrame(const ZV::Frame& frame);
    void onConnectResult(ZV::ConnectResult result);
    void onLost(ZV::DisconnectReason reason);
    bool isRegistered(int id) const;
    void logTraffic(std::string_view direction, int id) const;

    ZV::CNetWork _connection;
    std::map<int, ZV::PacketBinding> _packets;
    std::map<int, Weak<BaseController>> _controllers;
};
