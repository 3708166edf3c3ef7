/*
 * Finds activity rows and turns their clock times into timestamps on the server's current day.
 */
#include "zelgame/playhall/model/HallRows.h"

#include "core/managers/ActivityTable.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "zelgame/global/GameData.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace HallRows {

Ptr<const ActivityAllRow> row(int activityId) {
    const auto found = ConfigManager::getActivityAll(activityId);
    if (!found) log_error("PlayHall:getActivityConfig->activityId = {}, cfg is nil!!!", activityId);
    return found;
}

bool isOpenAllDay(const ActivityAllRow& row) {
    return row.open_time == PlayHallDefine::OpenAllDayStr;
}

std::int64_t onServerDay(DayTime time) {
    // Midnight of the server's day plus the seconds of the clock time: 10:30 adds 37800.
    return Time::getZeroTime(GameData::get().getServerTime()) + time.secondOfDay();
}

}  // namespace HallRows
