#include "zelgame/playhall/model/HallRows.h"

#include <charconv>
#include <string>
#include <system_error>

#include "core/managers/ConfigManager.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "zelgame/global/GameData.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace HallRows {
namespace {

/// Two characters from `at` (counted from 0) as a number, or 0.
int twoDigitsAt(const std::string& text, std::size_t at) {
    if (at + 2 > text.size()) return 0;
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + 2, value);
    return error == std::errc() && end == first + 2 ? value : 0;
}

}  // namespace

Ptr<const ActivityAllRow> row(int activityId) {
    const auto found = conf(table::activity_all).find(activityId);
    if (!found) log_error("PlayHall:getActivityConfig->activityId = {}, cfg is nil!!!", activityId);
    return found;
}

bool isOpenAllDay(const ActivityAllRow& row) {
    return row.open_time == PlayHallDefine::OpenAllDayStr;
}

DayWindow parseOpenTime(std::string_view openTime) {
    std::string text;
    for (const char c : openTime) {
        if (c != ' ') text += c;
    }
    return {.start = {twoDigitsAt(text, 0), twoDigitsAt(text, 3)}, .end = {twoDigitsAt(text, 6), twoDigitsAt(text, 9)}};
}

std::int64_t onServerDay(DayTime time) {
    return Time::getZeroTime(GameData::get().getServerTime()) + std::int64_t{time.hour} * Time::HOUR +
           std::int64_t{time.minute} * Time::MINUTE;
}

}  // namespace HallRows
