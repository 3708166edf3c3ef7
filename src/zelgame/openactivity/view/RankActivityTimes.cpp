/*
 * Turns timestamps and seconds into an opening day and into countdown texts.
 */
#include "zelgame/openactivity/view/RankActivityTimes.h"

#include <fmt/format.h>

#include "core/utils/Time.h"
#include "platform/base/Numbers.h"

namespace RankActivityTimes {

int openingDay(std::int64_t openTime, std::int64_t startTime) {
    // Rounding down matters for a start before the opening midnight: one hour before gives -1 + 1
    // = 0, where plain division would give 1. A start 30 hours after it gives day 2.
    return static_cast<int>(floorDiv(startTime - Time::getZeroTime(openTime), std::int64_t{Time::DAY})) + 1;
}

std::string untilStart(std::int64_t seconds, bool withMinutes) {
    const std::int64_t days = seconds / Time::DAY;
    const std::int64_t hours = seconds % Time::DAY / Time::HOUR;
    const std::int64_t minutes = seconds % Time::HOUR / Time::MINUTE;
    if (days >= 1) {
        return withMinutes ? fmt::format("{}天{:02}时{:02}分", days, hours, minutes)
                           : fmt::format("{}天{:02}时", days, hours);
    }
    if (hours >= 1) return fmt::format("{:02}时{:02}分", hours, minutes);
    // Seconds appear only below one hour.
    return fmt::format("{:02}分{:02}秒", minutes, seconds % Time::MINUTE);
}

std::string remaining(std::int64_t seconds) {
    return untilStart(seconds, true);
}

}  // namespace RankActivityTimes
