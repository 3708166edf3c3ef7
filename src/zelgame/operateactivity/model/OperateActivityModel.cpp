/*
 * Keeps the activity records by id, with an index from kind to id, and answers what can be shown,
 * announced or marked red. A full list or a single change is decoded and stored, the festival
 * theme is worked out again, and only then do the global events go out, so listeners read the new
 * state. Questions about a kind go through recordOfType and so concern the record stored last for
 * it. Showing an activity also needs its detail data, which arrives separately and lies in a map
 * shared with the rebates and the sale.
 */
#include "zelgame/operateactivity/model/OperateActivityModel.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "protocol/OperateActivityProtocol.h"
#include "texts/operateactivity.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"

using namespace OperateActivityDefine;

namespace {

int playerLevel() {
    return MainPlayData::get().getLevel();
}

std::int64_t serverTime() {
    return GameData::get().getServerTime();
}

// Leaves the cached day count unset. The label passed to the decoder names the record in its
// warnings.
OperateActivityData fromRecord(const OperateActivityRecord& record) {
    return {.id = record.id,
            .activity_type = record.activity_type,
            .name = record.name,
            .state = record.state,
            .start_time = record.start_time,
            .end_time = record.end_time,
            .show_start_time = record.show_start_time,
            .show_end_time = record.show_end_time,
            .params = decodeOperateViewParams(record.view_params, fmt::format("operating activity {}", record.id))};
}

/// Whole days from the local midnight of `from` to `to`, a part day counting as one; at least 1 once `to` is past
/// that midnight, so the first second of a period that starts at midnight is its day 1.
int daysSinceMidnightOf(std::int64_t from, std::int64_t to) {
    // From 10:00 on one day to 09:00 on the next, 33 hours have passed since the first midnight,
    // which round up to 2 days.
    const auto seconds = to - Time::getZeroTime(from);
    if (seconds < 0) return 0;
    return static_cast<int>(std::max<std::int64_t>(1, (seconds + Time::DAY - 1) / Time::DAY));
}

bool isAnnouncedOrOpen(int state) {
    return state == StateReady || state == StateOpen;
}

// Stops at the smallest unit that is not zero but keeps zeros before it: 10:00:05 prints hour,
// minute 0 and second, 10:00:00 only the hour, and midnight only the date.
std::string dateText(std::int64_t time) {
    const auto date = Time::toDate(time);
    auto text = fmt::format("{}年{}月{}日", date.year, date.month, date.day);
    if (date.sec != 0) return text + fmt::format("{}时{}分{}秒", date.hour, date.min, date.sec);
    if (date.min != 0) return text + fmt::format("{}时{}分", date.hour, date.min);
    if (date.hour != 0) return text + fmt::format("{}时", date.hour);
    return text;
}

}  // namespace

// The newest record of a kind takes over the index; an older one with another id stays reachable
// through getActivityData. Replacing a record also drops its cached day count.
void OperateActivityModel::store(OperateActivityData data) {
    _activityTypeToId[data.activity_type] = data.id;
    const int id = data.id;
    _activityDatas.insert_or_assign(id, std::move(data));
}

void OperateActivityModel::initAllOperateActivityInfo(const std::vector<OperateActivityRecord>& records) {
    for (const auto& record : records) {
        auto data = fromRecord(record);
        // The display ends no later than the activity and starts no later than it: a display
        // period of 120 to 200 around an activity of 100 to 150 becomes 100 to 150.
        data.show_end_time = std::min(data.show_end_time, data.end_time);
        data.show_start_time = std::min(data.show_start_time, data.start_time);
        // isCurLvJustEqualOpenLv reads this optional directly, so the level that isLvEnough
        // compares with is written back into it.
        data.params.is_show_level = data.showLevel();
        store(std::move(data));
    }
    updateCurOpenedThemeType();
    fireGlobalEvent(Event::OperateActivityInfoInit{});
    fireGlobalEvent(Event::OperateActivityEnterVisible{});
    fireGlobalEvent(Event::OperateActivityEnterRed{});
}

void OperateActivityModel::updateOperateActivityState(const OperateActivityRecord& record) {
    store(fromRecord(record));
    updateCurOpenedThemeType();
    fireGlobalEvent(Event::OperateActivityStateChanged{});
    fireGlobalEvent(Event::OperateActivityEnterVisible{});
    fireGlobalEvent(Event::OperateActivityEnterRed{});
}

void OperateActivityModel::setActivityDetail(int id, OperateActivityDetail detail) {
    _activityDetailDatas.insert_or_assign(id, std::move(detail));
}

const OperateActivityData* OperateActivityModel::getActivityData(int id) const {
    const auto found = _activityDatas.find(id);
    return found == _activityDatas.end() ? nullptr : &found->second;
}

const OperateActivityData* OperateActivityModel::recordOfType(int type) const {
    const auto found = _activityTypeToId.find(type);
    return found == _activityTypeToId.end() ? nullptr : getActivityData(found->second);
}

// A filled result has a record, while its detail may be null. Both pointers lead into the maps and
// must not be kept past clearData.
std::optional<OperateActivityModel::TypeData> OperateActivityModel::getActivityDataByType(int type) const {
    const auto* record = recordOfType(type);
    if (!record) return {};
    const auto detail = _activityDetailDatas.find(record->id);
    return TypeData{record, detail == _activityDetailDatas.end() ? nullptr : &detail->second};
}

// 0 stands for no record of the kind, and the request methods pass it on as it is.
int OperateActivityModel::getActivityTypeToID(int type) const {
    const auto* record = recordOfType(type);
    return record ? record->id : 0;
}

bool OperateActivityModel::isLvEnough(int type) const {
    const auto* record = recordOfType(type);
    return record && playerLevel() >= record->showLevel();
}

// Stricter than isShownOrAnnounced: the record must be open, not just announced, and its detail
// data must have arrived.
bool OperateActivityModel::isCanShowActivity(int type) const {
    const auto* record = recordOfType(type);
    return record && isLvEnough(type) && record->state == StateOpen && _activityDetailDatas.contains(record->id);
}

bool OperateActivityModel::isOpen() const {
    return std::ranges::any_of(WindowTypes, [this](int type) { return isCanShowActivity(type); });
}

bool OperateActivityModel::isShownOrAnnounced(int type) const {
    const auto* record = recordOfType(type);
    return record && isAnnouncedOrOpen(record->state) && isLvEnough(type);
}

bool OperateActivityModel::isCanShowEnter() const {
    return std::ranges::any_of(WindowTypes, [this](int type) { return isShownOrAnnounced(type); });
}

// The start is included and the end is not: a period of 100 to 200 holds 199 but not 200.
bool OperateActivityModel::isInShowTime(int id) const {
    const auto* record = getActivityData(id);
    const auto now = serverTime();
    return record && record->show_start_time <= now && now < record->show_end_time;
}

TabList OperateActivityModel::getTabList() const {
    TabList tabs;
    // Announced activities get a tab only while at least one activity can really be shown; alone
    // they leave the list empty.
    if (!isOpen()) return tabs;
    for (const auto& [type, entry] : TypeToTemplates()) {
        if (!isShownOrAnnounced(type)) continue;
        // A copy, because the templates are shared and must not take on one record's name and tip.
        auto tab = entry;
        tab.tabName = recordOfType(type)->name;
        tab.tip = getOpenTimeTips(type);
        tabs.push_back(std::move(tab));
    }
    std::ranges::sort(tabs, {}, &TabListEntry::id);
    return tabs;
}

bool OperateActivityModel::isRedOnFunc() const {
    return std::ranges::any_of(WindowTypes, [this](int type) {
        // at throws on a missing key, and it runs before the showable check, so each kind in
        // WindowTypes needs a template even while it is closed.
        const auto& tab = TypeToTemplates().at(type);
        return isCanShowActivity(type) && tab.showRedDot && tab.showRedDot();
    });
}

// True only at the exact level: for a required level of 30 it holds at 30 and no longer at 31. A
// record without a level never matches.
bool OperateActivityModel::isCurLvJustEqualOpenLv() const {
    return std::ranges::any_of(WindowTypes, [this](int type) {
        const auto* record = recordOfType(type);
        return record && record->params.is_show_level == playerLevel() && isAnnouncedOrOpen(record->state);
    });
}

std::string OperateActivityModel::getOpenTimeTips(int type) const {
    const auto* record = recordOfType(type);
    if (!record) return {};
    return lang(text::OperateActivityOpensAt, dateText(record->start_time));
}

std::optional<std::string> OperateActivityModel::findEarliestOpenActivityTips() const {
    const OperateActivityData* earliest = nullptr;
    for (const int type : WindowTypes) {
        const auto* record = recordOfType(type);
        // The strict comparison keeps the kind listed first in WindowTypes when two start at the
        // same time.
        if (record && (!earliest || record->start_time < earliest->start_time)) earliest = record;
    }
    if (!earliest) return {};
    return getOpenTimeTips(earliest->activity_type);
}

bool OperateActivityModel::updateCurOpenedThemeType() {
    const int before = _curOpenedThemeType;
    // The order of FestivalTypes is a priority: the first open record whose level is met decides,
    // and later ones are not looked at. As the player's level counts, a level change can call for
    // another run.
    for (const int type : FestivalTypes) {
        const auto* record = recordOfType(type);
        if (!record || record->state != StateOpen || !isLvEnough(type)) continue;
        // A festival record without a readable theme never sets the current theme.
        _curOpenedThemeType = record->params.theme.value_or(NoTheme);
        return _curOpenedThemeType != before;
    }
    _curOpenedThemeType = NoTheme;
    return false;
}

bool OperateActivityModel::getActivityOpen(std::optional<int> theme, int activityType) const {
    const auto* record = recordOfType(activityType);
    if (!record) return false;
    const int wanted = theme.value_or(_curOpenedThemeType);
    // Only the current theme can be open, so asking for another one fails whatever the record's
    // state.
    if (wanted != _curOpenedThemeType) return false;
    return record->params.theme == wanted && record->state == StateOpen && isLvEnough(activityType);
}

int OperateActivityModel::getActivityDays(int type) const {
    const auto* record = recordOfType(type);
    if (!record) return 0;
    // Worked out once and kept in the record until store replaces it. A display from midnight to
    // noon two days later spans 2.5 days and counts as 3.
    if (!record->days) record->days = daysSinceMidnightOf(record->show_start_time, record->show_end_time);
    return *record->days;
}

// Not cached, since it moves on with the server's time; 0 means that the kind is missing or not
// open.
int OperateActivityModel::getActivityCurDay(int type) const {
    const auto* record = recordOfType(type);
    if (!record || record->state != StateOpen) return 0;
    return daysSinceMidnightOf(record->show_start_time, serverTime());
}

// Puts each field back to its starting value, the red flag included, and fires no event. Record
// and detail pointers handed out earlier are invalid afterwards.
void OperateActivityModel::clearData() {
    _activityDatas.clear();
    _activityTypeToId.clear();
    _activityDetailDatas.clear();
    _curOpenedThemeType = NoTheme;
    _saleItems.clear();
    _saleId = 0;
    _isShowRed = true;
}
