/*
 * Runs one connection as a small state machine over a polled transport. Each update goes through
 * connecting, receiving, heartbeat and delivery, and looks at the phase again before each step,
 * since the step before may have changed it. Received bytes gather in _reader, from which deliver
 * hands out whole frames. When the peer closes or falls silent, the phase turns to DRAINING, and
 * the loss is reported only after the buffered frames.
 */
#include "platform/net/CNetWork.h"

#include <algorithm>

#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/net/Transport.h"

namespace ZV {
namespace {

// Beyond this backlog the socket is left unread, and TCP slows the server down.
constexpr std::size_t MAX_BACKLOG_SIZE = 2 * MAX_FRAME_LENGTH;

}  // namespace

CNetWork::CNetWork(Transport& transport, const Clock& clock) : _transport(transport), _clock(clock) {}

CNetWork::~CNetWork() {
    disconnect();
}

void CNetWork::connect(const std::string& host, int port) {
    disconnect();
    _phase = Phase::CONNECTING;
    // While connecting, this holds the start of the attempt, from which CONNECT_TIMEOUT is
    // measured.
    _lastHeardAt = _clock.steadySeconds();
    _transport.open(host, port);
}

bool CNetWork::disconnect() {
    const bool wasInUse = _phase != Phase::IDLE;
    _transport.close();
    // A fresh reader also forgets a broken stream. It ends the loop in deliver when a packet
    // handler disconnects.
    _reader = {};
    _phase = Phase::IDLE;
    return wasInUse;
}

bool CNetWork::send(int id, std::string_view body) {
    if (!isConnected()) {
        return false;
    }
    // An overlong body makes encodeFrame throw before anything is written or counted.
    _transport.write(encodeFrame(id, body));
    count(_profile.sent, id, body.size());
    return true;
}

void CNetWork::update() {
    if (_phase == Phase::CONNECTING) {
        updateConnecting();
    }
    if (_phase == Phase::OPEN) {
        receive();
    }
    if (_phase == Phase::OPEN) {
        keepAlive();
    }
    deliver();
}

void CNetWork::updateConnecting() {
    std::string nothing;
    const Transport::State state = _transport.poll(nothing, 0);
    const double now = _clock.steadySeconds();
    ConnectResult result = ConnectResult::CONNECTED;
    if (state == Transport::State::OPEN) {
        _phase = Phase::OPEN;
        // Both timers start at the opening, so the time spent connecting counts towards neither
        // the time-out nor the first heartbeat.
        _lastHeardAt = _lastBeatAt = now;
    } else if (state == Transport::State::CLOSED) {
        log_info("connect failed: {}", _transport.lastError());
        result = ConnectResult::FAILED;
        disconnect();
    } else if (now - _lastHeardAt >= CONNECT_TIMEOUT) {
        result = ConnectResult::TIMED_OUT;
        disconnect();
    } else {
        return;
    }
    // Called last, with the phase already settled, so a handler that connects again after a
    // failure keeps its new attempt.
    guarded([&] { _handlers.connected(result); });
}

void CNetWork::receive() {
    // The limit is 8 MiB: with 5 MiB buffered, 3 MiB may be read. The min keeps the unsigned
    // subtraction from wrapping when the backlog exceeds the limit.
    const std::size_t room = MAX_BACKLOG_SIZE - std::min(_reader.bufferedSize(), MAX_BACKLOG_SIZE);
    std::string bytes;
    const Transport::State state = _transport.poll(bytes, room);
    // With no room nothing is read, which says nothing about the peer. It counts as heard, or a
    // slow receiver would time out its own connection.
    if (!bytes.empty() || room == 0) {
        _lastHeardAt = _clock.steadySeconds();
    }
    _reader.append(bytes);
    if (state != Transport::State::OPEN) {
        log_info("connection closed: {}", _transport.lastError());
        _phase = Phase::DRAINING;
        _lossReason = DisconnectReason::CLOSED;
    }
}

void CNetWork::keepAlive() {
    const double now = _clock.steadySeconds();
    if (_heartTimeout > 0 && now - _lastHeardAt >= _heartTimeout) {
        _phase = Phase::DRAINING;
        _lossReason = DisconnectReason::TIMED_OUT;
    } else if (_heartInterval > 0 && now - _lastBeatAt >= _heartInterval) {
        _lastBeatAt = now;
        send(_heartPacketId, {});
    }
}

void CNetWork::deliver() {
    const double start = _clock.steadySeconds();
    while (const auto frame = _reader.next()) {
        count(_profile.received, frame->id, frame->body.size());
        guarded([&] { _handlers.packet(*frame); });
        // Checked after a frame, so one is delivered however small the budget. Returning here also
        // puts off the news of a loss until a later update has emptied the reader.
        if (_recvLimitTime > 0 && _clock.steadySeconds() - start >= _recvLimitTime) {
            return;
        }
    }
    if (_reader.isBroken()) {
        log_warn("closing the connection: a frame's length is outside the limits");
        lose(DisconnectReason::BAD_FRAME);
    } else if (_phase == Phase::DRAINING) {
        lose(_lossReason);
    }
}

void CNetWork::lose(DisconnectReason reason) {
    // Disconnecting comes first, so that a connect made by the handler is not undone.
    disconnect();
    guarded([&] { _handlers.lost(reason); });
}

void CNetWork::startProfile() {
    _profile = {};
    _profiling = true;
}

std::int64_t CNetWork::getProfiledTotalDataForID(int id) const {
    const auto bytesIn = [id](const std::map<int, Traffic>& traffic) {
        const auto found = traffic.find(id);
        return found == traffic.end() ? 0 : found->second.bytes;
    };
    return bytesIn(_profile.sent) + bytesIn(_profile.received);
}

void CNetWork::count(std::map<int, Traffic>& traffic, int id, std::size_t bodySize) const {
    if (_profiling) {
        ++traffic[id].count;
        // Includes the header: an empty heartbeat counts as 8 bytes.
        traffic[id].bytes += static_cast<std::int64_t>(FRAME_HEADER_SIZE + bodySize);
    }
}

}  // namespace ZV
