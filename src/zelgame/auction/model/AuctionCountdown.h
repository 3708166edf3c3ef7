// The auction page's count-down: the time left split into its two largest shown units.
#pragma once

#include <cstdint>

namespace AuctionCountdown {

struct Shown {
    int first = 0;
    int second = 0;
    /// Hours and minutes, else minutes and seconds.
    bool inHours = false;
};

/// Whole days are not shown: 25 hours show as 1 and 0. Only for a time left of 0 or more.
Shown split(std::int64_t secondsLeft);

}  // namespace AuctionCountdown
