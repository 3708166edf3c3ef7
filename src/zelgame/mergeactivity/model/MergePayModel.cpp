// The login gift's, the double pay's and the pay rewards' part of the merge activity model.
#include <algorithm>
#include <functional>
#include <numeric>

#include "zelgame/global/GameData.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/MergeActivityRules.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"

namespace {

/// The rows in the order of their keys, each key found before the sort begins: a row's key reads the claims of the
/// whole list, which the sort would otherwise be moving around while it reads them.
void sortByKeys(std::vector<MergePayDayInfo>& rows, const std::function<int(const MergePayDayInfo&)>& keyOf) {
    std::vector<int> keys;
    keys.reserve(rows.size());
    for (const auto& row : rows) keys.push_back(keyOf(row));
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Positions are sorted instead of rows, with the key looked up by position. Keys 5, 1, 5 give
    // the order 1, 0, 2: the two equal rows stay in the order the list had.
    std::ranges::stable_sort(order, {}, [&keys](std::size_t index) { return keys[index]; });
    std::vector<MergePayDayInfo> sorted;
    sorted.reserve(rows.size());
    // The order holds each position once, so no row is moved from twice; the emptied list is then
    // replaced as a whole.
    for (const std::size_t index : order) sorted.push_back(std::move(rows[index]));
    rows = std::move(sorted);
}

// The map is taken by value so that the caller can move its own in and assign the result back. A
// row replaces its day's entry, and days without a new row keep the old one.
std::map<int, MergePayDayInfo> byDay(std::map<int, MergePayDayInfo> days, const std::vector<MergePayDayInfo>& rows) {
    for (const auto& row : rows) days[row.day] = row;
    return days;
}

bool isClaimable(int state) {
    using namespace MergeActivityRules::PayRowState;
    return state == Claimable || state == ClaimAgain;
}

}  // namespace

void MergeActivityModel::initMergeLoginInfo(std::int64_t endTime, int claimedFlag,
                                            const std::vector<RewardRecord>& awards) {
    // The whole record is replaced, and a flag other than 1 counts as unclaimed.
    _mergeLoginData = {.endTime = endTime, .isGotAward = claimedFlag == 1, .awards = awards};
    // An unclaimed gift is enough to make the entrance red; a claimed one settles nothing about
    // the other activities, so its event carries no value.
    if (_mergeLoginData.isGotAward) return fireGlobalEvent(Event::MergeActivityEnterRed{});
    fireGlobalEvent(Event::MergeActivityEnterRed{.isRed = true});
}

void MergeActivityModel::afterMergeLoginGetAward() {
    _mergeLoginData.isGotAward = true;
    fireGlobalEvent(Event::MergeLoginAfterGotAward{});
    fireGlobalEvent(Event::MergeActivityEnterRed{});
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergeLogin, .isRed = false});
}

void MergeActivityModel::updateMergeDoublePayData(std::int64_t endTime, int payFlag) {
    _mergeDoublePayData.end_time = endTime;
    _mergeDoublePayData.pay_flag = payFlag;
    fireGlobalEvent(Event::UpdateMergeDoublePayData{});
    fireGlobalEvent(Event::MergeActivityEnterRed{});
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergeDoulePay});
}

bool MergeActivityModel::getMergeDoublePayIsEnd() const {
    // The end moment itself already counts as ended.
    return GameData::get().getServerTime() >= _mergeDoublePayData.end_time;
}

bool MergeActivityModel::isShowMergeDoublePayIsShowRed() const {
    // The dot goes away once the double pay is used, and also while the panel is marked as open.
    return _mergeDoublePayData.pay_flag == 0 && !_mergeDoublePayData.isOpenMergeDoublePayPanel;
}

void MergeActivityModel::setMergeDoublePayPanelOpenState(bool state) {
    // The exchange stores the new state and hands back the old one, so setting the same state
    // twice fires no second round of events.
    if (std::exchange(_mergeDoublePayData.isOpenMergeDoublePayPanel, state) == state) return;
    fireGlobalEvent(Event::MergeActivityEnterRed{});
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergeDoulePay});
}

void MergeActivityModel::updateMeregPayData(const std::vector<MergePayDayInfo>& low,
                                            const std::vector<MergePayDayInfo>& high, std::int64_t needPayNum) {
    _mergePayData.need_pay_num = needPayNum;
    _mergePayData.low_info_list = low;
    _mergePayData.high_info_list = high;
    // The day map is moved out, updated and assigned back, so it gathers days over several panels,
    // while the list above holds just the rows of this one.
    _mergePayData.low_info_dayList = byDay(std::move(_mergePayData.low_info_dayList), low);
    _mergePayData.high_info_dayList = byDay(std::move(_mergePayData.high_info_dayList), high);
    // Sorting must follow both the lists and the day maps: a row's key comes from getAwardState,
    // which finds the row by its day in the map and sums the award times over the list.
    sortMeregPayData();
    fireGlobalEvent(Event::UpdateMergePayData{});
    fireGlobalEvent(Event::MergeActivityEnterRed{});
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergePay});
}

const std::vector<MergePayDayInfo>& MergeActivityModel::payListOf(int listType) const {
    // A list type other than HIGH_LIST reads the low list; getAwardState chooses its day map in
    // the same way.
    return listType == HIGH_LIST ? _mergePayData.high_info_list : _mergePayData.low_info_list;
}

int MergeActivityModel::getAwardTimesTotal(int listType) const {
    int total = 0;
    for (const auto& row : payListOf(listType)) total += row.award_times;
    return total;
}

int MergeActivityModel::getAwardState(int day, int listType) const {
    const auto& days = listType == HIGH_LIST ? _mergePayData.high_info_dayList : _mergePayData.low_info_dayList;
    const auto row = findIn(days, day);
    // A day that no panel has named yet gets state 0 without asking the row rule.
    if (!row) return 0;
    // The rule needs the total of the whole list beside the row itself, so a change to one row's
    // award_times can change the state of the others.
    return MergeActivityRules::payRowState(*row, getAwardTimesTotal(listType), GameData::get().getMergeDays());
}

int MergeActivityModel::getMeregPayLowSort(const MergePayDayInfo& row) const {
    return MergeActivityRules::payRowOrderKey(row.day, getLowAwardState(row.day));
}

int MergeActivityModel::getMeregPayHighSort(const MergePayDayInfo& row) const {
    return MergeActivityRules::payRowOrderKey(row.day, getHighAwardState(row.day));
}

void MergeActivityModel::sortMeregPayData() {
    // The lists alone are put in order; the day maps are keyed by day and need no sorting.
    sortByKeys(_mergePayData.low_info_list, [this](const MergePayDayInfo& row) { return getMeregPayLowSort(row); });
    sortByKeys(_mergePayData.high_info_list, [this](const MergePayDayInfo& row) { return getMeregPayHighSort(row); });
}

bool MergeActivityModel::getMergePaylowShowRed() const {
    // The states are worked out at the time of asking, because they depend on the current merge
    // day as well as on the stored rows.
    return std::ranges::any_of(_mergePayData.low_info_list,
                               [this](const MergePayDayInfo& row) { return isClaimable(getLowAwardState(row.day)); });
}

bool MergeActivityModel::getMergePayHighShowRed() const {
    return std::ranges::any_of(_mergePayData.high_info_list,
                               [this](const MergePayDayInfo& row) { return isClaimable(getHighAwardState(row.day)); });
}
