/*
 * Splits the seconds by remainder and division: 3725 gives 1 hour and 2 minutes, while 125 has no
 * hours and gives 2 minutes and 5 seconds.
 */
#include "zelgame/auction/model/AuctionCountdown.h"

namespace AuctionCountdown {
namespace {

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;

}  // namespace

Shown split(std::int64_t secondsLeft) {
    const auto hours = static_cast<int>(secondsLeft % DAY / HOUR);
    const auto minutes = static_cast<int>(secondsLeft % HOUR / MINUTE);
    const auto seconds = static_cast<int>(secondsLeft % MINUTE);
    if (hours > 0) return {hours, minutes, true};
    return {minutes, seconds, false};
}

}  // namespace AuctionCountdown
