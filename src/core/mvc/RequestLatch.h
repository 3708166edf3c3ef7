// Keeps one request of the player's in flight: a second tap meanwhile sends nothing, so money is never spent twice.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

/// The request's answer frees it in its handler. A controller that guards it (`BaseController::guardRequests`) has
/// the module frame free it at the server's refusal of the request, at a resume and at a return to login; nothing
/// frees it by time alone.
class RequestLatch {
public:
    /// True, and held, when no request is in flight.
    [[nodiscard]] bool take() { return !std::exchange(_held, true); }
    void release() { _held = false; }
    bool isHeld() const { return _held; }

private:
    bool _held = false;
};

/// One request in flight for each listing, lot or other key. Freed as a `RequestLatch` is (the frame frees every
/// key), and also after a time-out in which no answer came.
class RequestLatches {
public:
    static constexpr double TIME_OUT = 10;

    /// The key of a row that two numbers name, such as a list's id and the row's index.
    static constexpr std::int64_t keyOf(int first, int second) {
        constexpr int SECOND_BITS = 32;
        return (std::int64_t{first} << SECOND_BITS) | static_cast<std::uint32_t>(second);
    }

    /// True, and held, when no request for the key is in flight.
    [[nodiscard]] bool take(std::int64_t key);
    void release(std::int64_t key) { _takenAt.erase(key); }
    void releaseAll() { _takenAt.clear(); }
    bool isHeld(std::int64_t key) const;

private:
    std::map<std::int64_t, double> _takenAt;
};
