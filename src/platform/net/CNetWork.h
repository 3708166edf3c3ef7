#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/net/Frame.h"

class Clock;

namespace ZV {

class Transport;

enum class ConnectResult { CONNECTED = 0, FAILED = 1, TIMED_OUT = 2 };
enum class DisconnectReason { CLOSED = 1, TIMED_OUT = 2, BAD_FRAME = 3 };

/// The one connection to the game server: frames over a transport, the heartbeat and the receive budget.
/// Handlers are called from update() alone, and may connect, send and disconnect.
class CNetWork {
public:
    struct Handlers {
        Callback<void(const Frame&)> packet;
        Callback<void(ConnectResult)> connected;
        Callback<void(DisconnectReason)> lost;
    };

    struct Traffic {
        std::int64_t count = 0;
        std::int64_t bytes = 0;
    };

    /// Whole frames by packet id.
    struct Profile {
        std::map<int, Traffic> sent;
        std::map<int, Traffic> received;
    };

    static constexpr double CONNECT_TIMEOUT = 10;

    CNetWork(Transport& transport, const Clock& clock);
    CNetWork(const CNetWork&) = delete;
    CNetWork& operator=(const CNetWork&) = delete;
    ~CNetWork();

    void registerScriptHandler(Handlers handlers) { _handlers = std::move(handlers); }

    /// The heartbeat is an empty packet of this id. An interval or a time-out of 0 seconds is switched off.
    void setHeartPacketId(int id) { _heartPacketId = id; }
    void setHeartInterval(double seconds) { _heartInterval = seconds; }
    void setHeartTimeout(double seconds) { _heartTimeout = seconds; }

    /// The time one update may spend on packets; it always delivers at least one. 0 is no limit.
    void enableRecvLimitTime(double seconds) { _recvLimitTime = seconds; }

    /// Replaces any earlier connection or attempt, which reports nothing more.
    void connect(const std::string& host, int port);

    /// Closes without reporting a loss, and drops what was not delivered. False when nothing was open.
    bool disconnect();

    /// False, and nothing is sent, while the connection is not open.
    bool send(int id, std::string_view body);

    bool isConnected() const { return _phase == Phase::OPEN; }

    void update();

    void startProfile();
    void stopProfile() { _profiling = false; }
    const Profile& getProfile() const { return _profile; }

    /// Bytes sent and received under an id since startProfile.
    std::int64_t getProfiledTotalDataForID(int id) const;

private:
    /// DRAINING: the peer is gone, but its last packets (a kick, say) come before the news of that.
    enum class Phase { IDLE, CONNECTING, OPEN, DRAINING };

    void updateConnecting();
    void receive();
    void keepAlive();
    void deliver();
    void lose(DisconnectReason reason);
    void count(std::map<int, Traffic>& traffic, int id, std::size_t bodySize) const;

    Transport& _transport;
    const Clock& _clock;
    Handlers _handlers;
    FrameReader _reader;
    Phase _phase = Phase::IDLE;
    DisconnectReason _lossReason = DisconnectReason::CLOSED;
    double _lastHeardAt = 0;
    double _lastBeatAt = 0;
    int _heartPacketId = 0;
    double _heartInterval = 0;
    double _heartTimeout = 0;
    double _recvLimitTime = 0;
    bool _profiling = false;
    Profile _profile;
};

}  // namespace ZV
