/*
 * Answers the game's questions about hall activities by joining two sources: the live records in
 * `_schedule`, and the fixed rows of the config table reached through getActivityConfig. Server
 * messages come in through updateActivityInfoInPlayHall and updateTimeTableList, which store the
 * data first and then fire global events, so that listeners who ask the model back get the new
 * state. The notice methods build on both sources to describe the current and the next activity.
 * `_marks` keeps what the player has already seen and is emptied together with the schedule in
 * reset.
 */
#include "zelgame/playhall/model/PlayHallModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "texts/common.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/playhall/model/HallRows.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace NoticeState = PlayHallDefine::ActivityNoticeState;

namespace {

constexpr int SUNDAY = 7;

int playerLevel() {
    return MainPlayData::get().level;
}

/// 1 Monday to 7 Sunday, on the server's clock.
int serverWeekday() {
    // The source counts from Sunday as 1, so Monday's 2 becomes 1, Saturday's 7 becomes 6, and
    // Sunday is moved to the end as 7. The result is compared with week_list.
    const int wday = Time::toDate(GameData::get().getServerTime()).wday;  // 1 is Sunday
    return wday == 1 ? SUNDAY : wday - 1;
}

}  // namespace

std::string playHallIconPath(int iconId) {
    // Pads the number to three digits: 7 gives 007.png, while a longer number such as 1234 is kept
    // whole.
    return fmt::format("icons/playhall/{:03d}.png", iconId);
}

std::optional<HallActivityNotice> PlayHallModel::updateActivityInfoInPlayHall(
    const std::vector<HallActivityInfo>& list) {
    const auto changed = _schedule.apply(list, playerLevel());
    // Fired only when the current activity changed, whereas DailyActivityUpdate below goes out for
    // every list, because progress can change without a new current activity.
    if (changed) fireGlobalEvent(Event::UpdateActivityNotice{*changed});
    fireGlobalEvent(Event::DailyActivityUpdate{});
    if (checkIsActivityIng(PlayHallDefine::ActivityIdList::BossFamily)) {
        // Runs on every list that arrives while BossFamily is running, not just on its start. The
        // flag is cleared before the event so that a listener reading it finds the new value.
        BossFamilyController::getModel().setHasTouchTab(false);
        fireGlobalEvent(Event::DestinyBossFamilyIconRed{});
    }
    return changed;
}

void PlayHallModel::updateTimeTableList(std::vector<int> ids) {
    _schedule.setTodayList(std::move(ids));
    fireGlobalEvent(Event::UpdateTimeTableDatas{});
}

// Fires no event, so views are not told of the change from here.
void PlayHallModel::reset() {
    _schedule.reset();
    _marks.reset();
}

bool PlayHallModel::checkIsActivityIng(int id) const {
    return getActivityInfoById(id).state == NoticeState::Start;
}

bool PlayHallModel::checkIsActivityEnd(int id) const {
    return getActivityInfoById(id).state == NoticeState::End;
}

bool PlayHallModel::checkIsActivityNoStart(int id) const {
    const int state = getActivityInfoById(id).state;
    // An announced activity is Ready and so does not count as not started here; NoStart and any
    // value outside the three named states do.
    return state != NoticeState::Ready && state != NoticeState::Start && state != NoticeState::End;
}

bool PlayHallModel::checkIsActivityIngByType(int dailyType) const {
    return std::ranges::any_of(_schedule.candidates(), [this, dailyType](const HallSchedule::Candidate& each) {
        return each.state == NoticeState::Start && getActivityDailyType(each.id) == dailyType;
    });
}

bool PlayHallModel::checkIsLevelNoEnough(int id) const {
    // A level equal to the join level is enough.
    return playerLevel() < getActivityOpenLv(id);
}

bool PlayHallModel::isOpenAllDay(int id) const {
    const auto row = getActivityConfig(id);
    // An id with no row counts as not open all day.
    return row && HallRows::isOpenAllDay(*row);
}

bool PlayHallModel::isHaveTheActivityToday(int id) const {
    const auto row = getActivityConfig(id);
    if (!row) return false;
    // An empty week_list means every day. Otherwise a list of 1 and 7 stands for Monday and
    // Sunday. A running activity counts as held today even when its weekdays say no.
    return row->week_list.empty() || std::ranges::find(row->week_list, serverWeekday()) != row->week_list.end() ||
           checkIsActivityIng(id);
}

std::optional<std::pair<int, int>> PlayHallModel::getSecondActivity() const {
    const auto second = _schedule.second();
    if (!second) return std::nullopt;
    return std::pair{second->id, second->state};
}

ActivityNoticeData PlayHallModel::noticeDataOf(int id) const {
    // Leaves state at its default of -1 and both times at 0; the callers fill in what fits their
    // case.
    return {.id = id, .name = getActivityName2(id), .icon = getActivityIcon(id)};
}

std::optional<ActivityNoticeData> PlayHallModel::getCurActivityNoticeNeededData() const {
    const auto& current = _schedule.current();
    // Id 0 is the mark for no current activity.
    if (current.id == 0) return std::nullopt;
    auto data = noticeDataOf(current.id);
    // The state is taken from the live record, and it decides which time is filled: the opening
    // time while announced, the end time while running. In any other state both stay 0.
    data.state = getActivityInfoById(current.id).state;
    if (data.state == NoticeState::Ready) data.openTimestamp = getOpenTimestamp(current.id);
    if (data.state == NoticeState::Start) data.endTimestamp = getEndTimestamp(current.id);
    return data;
}

std::optional<ActivityNoticeData> PlayHallModel::getNextActivityNoticeNeededData() const {
    const auto next = _schedule.nextActivity(playerLevel());
    if (!next) return std::nullopt;
    auto data = noticeDataOf(*next);
    data.state = NoticeState::NoStart;
    data.openStr = getOpenTips(*next);
    return data;
}

bool PlayHallModel::isRedOnFunc() const {
    for (const auto& tab : PlayHallDefine::getTabList()) {
        // A tab that names no function counts as open. One whose function is closed is skipped, so
        // its red dot cannot light the button for a page the player cannot reach.
        if (tab.isOpen && !FuncOpenController::get().isFuncOpen(*tab.isOpen)) continue;
        if (tab.showRedDot && tab.showRedDot()) return true;
    }
    return false;
}

// The result may be empty for an id with no row. isOpenAllDay and isHaveTheActivityToday test for
// that, but the getters below dereference it at once, so they need an id that is in the table.
Ptr<const ActivityAllRow> PlayHallModel::getActivityConfig(int id) const {
    return HallRows::row(id);
}

int PlayHallModel::getTabIndexById(int id) const {
    return getActivityConfig(id)->type;
}

std::string PlayHallModel::getActivityName(int id) const {
    return getActivityConfig(id)->name_c;
}

std::string PlayHallModel::getActivityName2(int id) const {
    if (getActivityDailyType(id) == PlayHallDefine::RiChangActivityType::HuSongMeiRen) return lang(text::EscortName);
    return getActivityName(id);
}

std::string PlayHallModel::getActivityIcon(int id) const {
    return playHallIconPath(getActivityIconId(id));
}

int PlayHallModel::getActivityIconId(int id) const {
    return getActivityConfig(id)->icon_res_id;
}

int PlayHallModel::getActivityOpenLv(int id) const {
    return getActivityConfig(id)->join_level;
}

std::string PlayHallModel::getActivityTimeStr(int id) const {
    return getActivityConfig(id)->open_time;
}

std::string PlayHallModel::getOpenTips(int id) const {
    return getActivityConfig(id)->ready_tip;
}

std::vector<ActivityAward> PlayHallModel::getActivityAwards(int id) const {
    return getActivityConfig(id)->award_item;
}

std::string PlayHallModel::getActivityDesc(int id) const {
    return getActivityConfig(id)->activity_dec;
}

std::string PlayHallModel::getActiivtyNoticeDesc(int id) const {
    return getActivityConfig(id)->str_dec;
}

int PlayHallModel::getActivityDailyType(int id) const {
    // This kind groups the daily rows, chooses the case in fillDailyState and is the key by which
    // TurnToFunc finds its target.
    return getActivityConfig(id)->daily_small_type;
}

int PlayHallModel::getActivityTotalTimes(int id) const {
    // The configured count; the daily page's progress text uses the live record's total_progress
    // instead.
    return getActivityConfig(id)->progress;
}

std::string PlayHallModel::getActivityOpenAudio(int id) const {
    return getActivityConfig(id)->audio;
}

int PlayHallModel::getActivityOpenShowedSortId(int id) const {
    return getActivityConfig(id)->sort_id;
}
