// The invest plan's and the territory ranking's part of the merge activity model.
#include <algorithm>

#include "core/utils/Time.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/MergeActivityRules.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using MergeActivityDefine::AlreadyGot;
using MergeActivityDefine::CanGet;
// Merge days count from 1, so the loops here run from 1 to 7.
constexpr int FIRST_DAY = 1;

// A day without an entry has no state at all: it matches none of them, not even CanNotGet.
bool hasState(const std::map<int, int>& states, int day, int state) {
    const auto found = findIn(states, day);
    return found && *found == state;
}

}  // namespace

// Days the server names as claimed stay so; the others follow the day rule, unless they were claimed already.
void MergeActivityModel::setInvestStatesByDayRule(bool keepsClaimed) {
    auto& record = _mergeInvestData;
    const int mergeDay = GameData::get().getMergeDays();
    const int vip = MainPlayData::get().getVip();
    // Each of the seven days ends with an entry in both maps. The two kinds of award are judged
    // apart, so one may be claimed while the other is not.
    for (int day = FIRST_DAY; day <= MergeActivityDefine::TotalActivityDays; ++day) {
        const auto award = findIn(record.awards, day);
        const std::optional<int> neededVip = award ? std::optional<int>(award->vip_lv) : std::nullopt;
        // The day rule is handed the days and the VIP level but no claim, so a claimed day must be
        // stepped over here or its mark would be overwritten.
        if (!keepsClaimed || !hasState(record.gotStates, day, AlreadyGot)) {
            record.gotStates[day] = MergeActivityRules::investDayState(day, mergeDay, std::nullopt, vip);
        }
        if (!keepsClaimed || !hasState(record.vipGotStates, day, AlreadyGot)) {
            // A day without its record cannot say which level its VIP award needs.
            record.vipGotStates[day] = neededVip ? MergeActivityRules::investDayState(day, mergeDay, neededVip, vip)
                                                 : MergeActivityDefine::CanNotGet;
        }
    }
}

void MergeActivityModel::initMergeInvestData(const SC_MERGE_INVEST_DATA& packet) {
    auto& record = _mergeInvestData;
    record.isBuy = packet.is_buy == 1;
    record.needGold = packet.need_gold;
    // Awards are written over by day and not cleared first, so a day this packet leaves out keeps
    // its earlier record, while the two state maps start empty.
    for (const auto& award : packet.awards) record.awards[award.day] = award;
    record.gotStates.clear();
    record.vipGotStates.clear();
    // Without a purchase both maps stay empty, and isHaveAwardOnMergeInvest then answers false for
    // each day.
    if (record.isBuy) {
        if (GameData::get().getMergeDays() <= 0) TipController::get().showMsgOnNode("合服天数为负！！！");
        // Claimed days go in before the day rule runs, because its pass keeps the marks it finds.
        // With got_days 1 and 2, those two stay AlreadyGot and days 3 to 7 are computed.
        for (const int day : packet.got_days) record.gotStates[day] = AlreadyGot;
        for (const int day : packet.vip_got_days) record.vipGotStates[day] = AlreadyGot;
        setInvestStatesByDayRule(true);
    }
    fireGlobalEvent(Event::MergeInvestInfoInit{});
    fireGlobalEvent(Event::MergeActivityEnterRed{});
}

void MergeActivityModel::afterMergeInvestBuySuccess() {
    _mergeInvestData.isBuy = true;
    setInvestStatesByDayRule(true);
    TipController::get().showMsgOnNode("投资成功");
    fireGlobalEvent(Event::MergeInvestAfterBuySuccess{});
    // isRed is given outright, so the window sets the dot without asking isRedOnMergeInvest.
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergeInvest, .isRed = true});
    fireGlobalEvent(Event::MergeActivityEnterRed{.isRed = true});
}

void MergeActivityModel::afterGotMergeInvestAward(int day, int type) {
    // A type other than the VIP one is booked as the normal award.
    auto& states =
        type == MergeActivityDefine::MergeInvestVipType ? _mergeInvestData.vipGotStates : _mergeInvestData.gotStates;
    states[day] = AlreadyGot;
    fireGlobalEvent(Event::MergeInvestAfterGotAward{.day = day, .type = type});
    // No isRed here: another day, or this day's other award, may still be waiting, so the window
    // asks isRedOnMergeInvest again.
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergeInvest});
    fireGlobalEvent(Event::MergeActivityEnterRed{});
}

// The new day's awards become claimable; a day claimed already on a second reset stays claimed.
void MergeActivityModel::onEnterSecondDay() {
    auto& record = _mergeInvestData;
    const int day = GameData::get().getMergeDays();
    if (day < FIRST_DAY || day > MergeActivityDefine::TotalActivityDays || !record.isBuy) return;
    const auto award = findIn(record.awards, day);
    if (!award) return;
    if (!hasState(record.gotStates, day, AlreadyGot)) record.gotStates[day] = CanGet;
    // A VIP award above the player's level keeps the state it had. If the day needs VIP 4 and the
    // player has VIP 3, an unclaimed normal award becomes claimable but the VIP one is not
    // touched.
    if (!hasState(record.vipGotStates, day, AlreadyGot) && award->vip_lv <= MainPlayData::get().getVip()) {
        record.vipGotStates[day] = CanGet;
    }
    fireGlobalEvent(Event::MergeInvestEnterSecondDay{.day = day});
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergeInvest, .isRed = true});
    fireGlobalEvent(Event::MergeActivityEnterRed{.isRed = true});
}

void MergeActivityModel::refreshAwardStates() {
    // An unbought plan, or one with a price of 0, keeps its states and fires no event.
    if (_mergeInvestData.needGold == 0 || !_mergeInvestData.isBuy) return;
    setInvestStatesByDayRule(true);
    fireGlobalEvent(Event::MergeInvestRefreshAwardState{});
    fireGlobalEvent(Event::MergeActivityEnterRed{});
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergeInvest});
}

bool MergeActivityModel::isMergeInvestOpen() const {
    // A bought plan stays open whatever the day; an unbought one is open through merge day 3 and
    // closed from day 4.
    return _mergeInvestData.isBuy || GameData::get().getMergeDays() <= MergeActivityDefine::MergeInvestInvestDays;
}

bool MergeActivityModel::isHaveAwardOnMergeInvest(int day) const {
    return hasState(_mergeInvestData.gotStates, day, CanGet) || hasState(_mergeInvestData.vipGotStates, day, CanGet);
}

bool MergeActivityModel::isRedOnMergeInvest() const {
    if (!isMergeInvestOpen()) return false;
    for (int day = FIRST_DAY; day <= MergeActivityDefine::TotalActivityDays; ++day) {
        if (isHaveAwardOnMergeInvest(day)) return true;
    }
    return false;
}

int MergeActivityModel::getSelectedDaySmart() const {
    for (int day = FIRST_DAY; day <= MergeActivityDefine::TotalActivityDays; ++day) {
        if (isHaveAwardOnMergeInvest(day)) return day;
    }
    // With nothing to claim the current merge day is chosen, held within the plan: day 9 gives 7
    // and day 0 gives 1.
    return std::clamp(GameData::get().getMergeDays(), FIRST_DAY, MergeActivityDefine::TotalActivityDays);
}

std::int64_t MergeActivityModel::getMergeInvestOfferEnd() const {
    return Time::getZeroTime(GameData::get().getMergeTime()) +
           std::int64_t{MergeActivityDefine::MergeInvestInvestDays} * Time::DAY;
}

void MergeActivityModel::initMergeTerritoryData(const SC_MERGE_TERRITORY_PANEL& packet) {
    auto& record = _mergeTerritoryData;
    record.warTime = packet.war_time;
    record.joinAwards = packet.join_awards;
    record.joinAwardState = packet.join_award_state;
    record.topName = packet.top_name;
    record.myRank = packet.my_rank;
    // Both rank maps are rebuilt, so a rank the new panel leaves out is gone, and a rank named
    // twice keeps its later entry.
    record.rankAwards.clear();
    for (const auto& place : packet.rank_awards) record.rankAwards[place.rank] = place.rank_award;
    record.rankList.clear();
    for (const auto& guild : packet.rank_list) record.rankList[guild.rank] = guild;
    fireGlobalEvent(Event::MergeTerritoryInfoInit{});
    fireGlobalEvent(Event::MergeActivityEnterRed{});
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergeTerritory});
}

void MergeActivityModel::afterMergeTerritoryGotAward() {
    // The state is stored before the events go out, so a listener that asks isRedOnMergeTerritory
    // gets the new answer.
    _mergeTerritoryData.joinAwardState = AlreadyGot;
    fireGlobalEvent(Event::MergeTerritoryAfterGotAward{});
    fireGlobalEvent(Event::MergeActivityEnterRed{});
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergeTerritory, .isRed = false});
}

bool MergeActivityModel::isRedOnMergeTerritory() const {
    return _mergeTerritoryData.joinAwardState == CanGet;
}
