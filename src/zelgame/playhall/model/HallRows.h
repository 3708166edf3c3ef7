// Reading the activity table: a row by id, and the time of day that its `open_time` gives.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/Ptr.h"
#include "schema/activity_all.h"

namespace HallRows {

/// Empty, with a line in the log, for an id that has no row.
Ptr<const ActivityAllRow> row(int activityId);
bool isOpenAllDay(const ActivityAllRow& row);

/// A clock time read from `open_time`; a part that does not read is 0.
struct DayTime {
    int hour = 0;
    int minute = 0;

    int minuteOfDay() const { return hour * 60 + minute; }
};

struct DayWindow {
    DayTime start;
    DayTime end;
};

/// "HH:MM#HH:MM", blanks anywhere ignored.
DayWindow parseOpenTime(std::string_view openTime);
/// That clock time on the server's current day; "24:00" is the next midnight.
std::int64_t onServerDay(DayTime time);

}  // namespace HallRows
