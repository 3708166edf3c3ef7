// Reading the activity table: a row by id, and the time of day that its `open_time` gives.
#pragma once

#include <cstdint>

#include "core/utils/DayWindow.h"
#include "platform/base/Ptr.h"
#include "schema/activity_all.h"

namespace HallRows {

/// Empty, with a line in the log, for an id that has no row.
Ptr<const ActivityAllRow> row(int activityId);
bool isOpenAllDay(const ActivityAllRow& row);
/// That clock time on the server's current day; "24:00" is the next midnight.
std::int64_t onServerDay(DayTime time);

}  // namespace HallRows
