/*
 * Ranks award rows by claim state and words the time left. The rank exists because the state
 * numbers do not sort as wanted: 1, claimable, must come before 0, not yet reached.
 */
#include "zelgame/common/AwardClaim.h"

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "texts/common.h"

namespace AwardClaim {

int orderRank(int state) {
    if (state == AwardClaimState::CanGet) return 0;
    if (state == AwardClaimState::AlreadyGot) return 2;
    return 1;
}

bool rowBefore(int stateA, int numberA, int stateB, int numberB) {
    const int rankA = orderRank(stateA);
    const int rankB = orderRank(stateB);
    return rankA != rankB ? rankA < rankB : numberA < numberB;
}

// Shows two units and cuts off the rest: 90061 seconds read as 1 day and 1 hour, 3725 as 1 hour
// and 2 minutes. A negative time counts as 0.
std::string remainingTimeText(std::int64_t seconds) {
    const std::int64_t left = std::max<std::int64_t>(0, seconds);
    const auto days = left / Time::DAY;
    const auto hours = left % Time::DAY / Time::HOUR;
    const auto minutes = left % Time::HOUR / Time::MINUTE;
    if (days > 0) return lang(text::CountdownDaysHours, days, hours);
    if (hours > 0) return lang(text::CountdownHoursMinutes, hours, minutes);
    return lang(text::CountdownMinutesSeconds, minutes, left % Time::MINUTE);
}

}  // namespace AwardClaim
