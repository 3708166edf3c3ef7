// Keeps one request of the player's in flight: a second tap meanwhile sends nothing, so money is never spent twice.
#pragma once

#include <utility>

/// Freed by the request's answer, the server's error for it, a resume and a return to login; never by time alone.
class RequestLatch {
public:
    /// True, and held, when no request is in flight.
    [[nodiscard]] bool take() { return !std::exchange(_held, true); }
    void release() { _held = false; }
    bool isHeld() const { return _held; }

private:
    bool _held = false;
};
