// One request of the player's in flight for each listing, lot or other key: a second tap meanwhile sends nothing.
#pragma once

#include <cstdint>
#include <map>

/// Freed by the request's answer, the server's error for it, a resume, a return to login, or after a time-out in
/// which no answer came.
class RequestLatches {
public:
    static constexpr double TIME_OUT = 10;

    /// True, and held, when no request for the key is in flight.
    [[nodiscard]] bool take(std::int64_t key);
    void release(std::int64_t key) { _takenAt.erase(key); }
    void releaseAll() { _takenAt.clear(); }
    bool isHeld(std::int64_t key) const;

private:
    std::map<std::int64_t, double> _takenAt;
};
