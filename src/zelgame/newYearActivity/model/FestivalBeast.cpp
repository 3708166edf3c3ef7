/*
 * Turns the festival beast's award list from JSON text into reward records. The current awards are
 * read afresh from the operating activity's record on each call and nothing is cached, so a
 * changed record shows at the next call. Bad input costs only a log line and the entry or list
 * concerned.
 */
#include "zelgame/newYearActivity/model/FestivalBeast.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"

namespace FestivalBeast {
namespace {

std::optional<std::int64_t> wholeOf(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_string()) return parseInteger(value.get<std::string>());
    return std::nullopt;
}

}  // namespace

std::vector<RewardRecord> awardsOf(std::string_view awardList) {
    std::vector<RewardRecord> awards;
    if (awardList.empty()) return awards;
    // With exceptions switched off, malformed text yields a discarded value, which is no array
    // either, so the check below catches both cases.
    const auto list = nlohmann::json::parse(awardList, nullptr, false);
    if (!list.is_array()) {
        log_warn("the festival beast's award list is no list: {}", awardList);
        return awards;
    }
    for (const auto& entry : list) {
        const auto tid = entry.is_object() && entry.contains("tid") ? wholeOf(entry["tid"]) : std::nullopt;
        if (!tid) {
            log_warn("a festival beast award without a template: {}", entry.dump());
            continue;
        }
        const auto num = entry.is_object() && entry.contains("num") ? wholeOf(entry["num"]) : std::nullopt;
        // A missing or unreadable count means one item: {"tid": "7"} gives one of template 7,
        // while a count of -3 gives 0.
        awards.push_back({.tid = static_cast<int>(*tid), .num = std::max<std::int64_t>(num.value_or(1), 0)});
    }
    return awards;
}

std::vector<RewardRecord> currentAwards() {
    const auto data =
        OperateActivityController::getModel().getActivityDataByType(OperateActivityDefine::TypeMonsterName);
    if (!data || !data->record) return {};
    return awardsOf(data->record->params.other("award_list"));
}

}  // namespace FestivalBeast
