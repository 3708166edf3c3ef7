// The rows of the hall's daily page: one a daily kind, with its progress, state and red dot, and the panel of the
// selected one.
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "texts/common.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/playhall/model/HallRows.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

namespace Id = PlayHallDefine::ActivityIdList;
namespace Kind = PlayHallDefine::RiChangActivityType;
namespace NoticeState = PlayHallDefine::ActivityNoticeState;

// Brings a negative count to 0 before counts are compared or shown.
int notNegative(int value) {
    return std::max(value, 0);
}

std::string clockOf(std::int64_t time) {
    return Time::formatDate("%H:%M", time);
}

}  // namespace

// Groups the daily rows by kind and lets each group choose one activity to stand for it. A group
// exists only once an id is pushed into it, so the pick methods, which take front() or back(),
// never get an empty list. The method is not const because making the progress text may clear a
// double mark in the schedule.
std::vector<DailyActivityItem> PlayHallModel::getDailyNeededDatas() {
    std::map<int, std::vector<int>> groups;
    for (const auto& row : conf(table::activity_all).rows()) {
        if (row.type == PlayHallDefine::RiChang) groups[row.daily_small_type].push_back(row.id);
    }
    std::vector<DailyActivityItem> items;
    for (const auto& [kind, ids] : groups) {
        items.push_back(
            getActivityItemInfoInDailyById(kind == Kind::HuSongMeiRen ? pickOfEscorts(ids) : pickOfDailyGroup(ids)));
    }
    // The map yields its groups by kind, not by id: kinds 1, 3 and 11 holding ids 101, 103 and 102
    // come out as 101, 103, 102 and are put in order here.
    std::ranges::sort(items, {}, &DailyActivityItem::id);
    return items;
}

// Takes the lowest id that has not ended, so the row moves on to the next slot as each one ends:
// with 110 over and 111 still to come, the pick is 111. When all have ended, the highest id stays.
// The list must not be empty.
int PlayHallModel::pickOfDailyGroup(const std::vector<int>& ids) const {
    std::vector<int> sorted = ids;
    std::ranges::sort(sorted);
    for (const int id : sorted) {
        if (!checkIsActivityEnd(id)) return id;
    }
    return sorted.back();
}

int PlayHallModel::pickOfEscorts(const std::vector<int>& ids) const {
    std::vector<int> sorted = ids;
    // A running escort beats one that is not running, whatever their doubling; only between equals
    // does the doubled one win. If neither rule decides, the stable sort keeps the table's order.
    std::ranges::stable_sort(sorted, [this](int a, int b) {
        const auto& left = getActivityInfoById(a);
        const auto& right = getActivityInfoById(b);
        const bool leftRuns = left.state == NoticeState::Start;
        const bool rightRuns = right.state == NoticeState::Start;
        if (leftRuns != rightRuns) return leftRuns;
        return left.is_double == 1 && right.is_double != 1;
    });
    return sorted.front();
}

// A total of 0 or less reads as unlimited. Progress up to and including the total is shown as a
// count, such as 5 of 5; at 6 of 5 the text turns to unlimited and the double mark is cleared in
// the stored record.
std::string PlayHallModel::getActivityProgressStr(int id, int /*type*/) {
    const auto& info = getActivityInfoById(id);
    const int progress = notNegative(info.progress);
    const int total = notNegative(info.total_progress);
    if (total == 0) return lang(text::ActivityUnlimited);
    if (progress <= total) return lang(text::ActivityProgress, progress, total);
    _schedule.clearDouble(id);
    return lang(text::ActivityUnlimited);
}

DailyActivityItem PlayHallModel::getActivityItemInfoInDailyById(int id) {
    DailyActivityItem item{.id = id, .name = getActivityName(id), .icon = getActivityIcon(id)};
    // Must run before is_double is read below, since it may clear that mark; in the other order
    // the row would still show a doubled reward.
    item.progressStr = getActivityProgressStr(id, getActivityDailyType(id));
    item.type = getActivityDailyType(id);
    item.lvEnough = !checkIsLevelNoEnough(id);
    const auto& info = getActivityInfoById(id);
    if (item.lvEnough) {
        fillDailyState(item, info);
    } else {
        // Below the join level the state stays NotYet, the red dot stays off, and the text names
        // the level needed.
        item.strContent = getActivityOpenLvStr(id);
    }
    item.isDoubleAward = info.is_double == 1;
    return item;
}

void PlayHallModel::fillDailyState(DailyActivityItem& item, const HallActivityInfo& info) const {
    // Used only by HuSongMeiRen, XuanShangRenWu and MeiRiRenWu; the other kinds go by the live
    // state or can always be entered.
    const bool isDone = notNegative(info.progress) >= notNegative(info.total_progress);
    switch (item.type) {
        case Kind::JiangHuBang:
            item.state = DailyActivityItem::CanGo;
            item.isRed = checkIsHaveAwardInJHB();
            break;
        case Kind::LingShouZhiLuan:
            item.state = DailyActivityItem::CanGo;
            item.isRed = checkIsHaveAwardInLSZL();
            break;
        case Kind::WorldBoss: item.state = DailyActivityItem::CanGo; break;
        case Kind::HuSongMeiRen:
            item.state = isDone ? DailyActivityItem::Done : DailyActivityItem::CanGo;
            item.isRed = checkIsRedInConvoy();
            break;
        case Kind::XuanShangRenWu:
        case Kind::MeiRiRenWu: item.state = isDone ? DailyActivityItem::Done : DailyActivityItem::CanGo; break;
        case Kind::GuildBoss:
        case Kind::Exam:
            if (info.state == NoticeState::Start) {
                item.state = DailyActivityItem::CanGo;
            } else if (info.state == NoticeState::End) {
                item.state = DailyActivityItem::Over;
            } else {
                // Reached for NoStart and Ready alike: the state stays NotYet, and the row's
                // opening text is shown in place of a button state.
                item.strContent = getOpenTips(item.id);
            }
            break;
        default: break;
    }
}

std::string PlayHallModel::getActivityOpenLvStr(int id) const {
    return lang(text::FunctionOpensAtLevel, getActivityOpenLv(id));
}

DailyRightInfo PlayHallModel::getActivityRightInfoInDaily(int id) const {
    DailyRightInfo info{.name = getActivityName(id),
                        .needLvStr = lang(text::ActivityJoinLevel, getActivityOpenLv(id)),
                        .awards = getActivityAwards(id),
                        .desc = getActivityDesc(id)};
    // The clock times are used only when the activity is not open all day, and come out in the
    // form 19:30-20:00.
    info.timeStr = isOpenAllDay(id) ? lang(text::ActivityAllDay)
                                    : lang(text::ActivityTime, fmt::format("{}-{}", clockOf(getOpenTimestamp(id)),
                                                                           clockOf(getEndTimestamp(id))));
    return info;
}

bool PlayHallModel::checkIsHaveAwardInJHB() const {
    return PetPVPController::get().isCanGetAward();
}

bool PlayHallModel::checkIsRedInConvoy() const {
    // Only the schedule's current activity is looked at, so an escort that runs as the second
    // activity does not light the dot.
    const auto& current = getCurActivityData();
    const bool isEscortRunning =
        (current.id == Id::Convoy1 || current.id == Id::Convoy2) && current.state == NoticeState::Start;
    return isEscortRunning && ConvoyController::get().isConvoyTimesLeft();
}

bool PlayHallModel::checkIsRedOnTabRiChang() const {
    // These are the checks that fillDailyState uses for the rows' red dots, so a change to one
    // place needs the same change in the other.
    return checkIsHaveAwardInJHB() || checkIsHaveAwardInLSZL() || checkIsRedInConvoy();
}
