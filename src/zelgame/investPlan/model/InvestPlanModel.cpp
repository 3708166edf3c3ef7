/*
 * Merges the server's partial reports into one record and derives from it, the config tables and
 * the VIP level what is reached, taken, affordable and open. The two award masks hold one bit a
 * day, and most rules come down to reading them for days 1 to the reported day. Each report ends
 * in an event, on which listeners read the new state through the getters.
 */
#include "zelgame/investPlan/model/InvestPlanModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Time.h"
#include "protocol/InvestPlanProtocol.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/investPlan/InvestPlanEvents.h"
#include "zelgame/investPlan/model/constData/InvestPlanDefine.h"
#include "zelgame/vip/VipController.h"

using namespace InvestPlanDefine;

namespace {

constexpr int NEW_TABLE_FLAG = 1;
constexpr int DATA_ROW = 1;

std::int64_t serverTime() {
    return GameData::get().getServerTime();
}

// An absent field means unchanged, not cleared, so a short report cannot wipe what an earlier one
// set.
template <class T>
void keepSent(std::optional<T>& kept, const std::optional<T>& sent) {
    if (sent) kept = sent;
}

}  // namespace

void InvestPlanModel::setInvestInfo(const SC_INVEST_DATA& packet) {
    keepSent(_investInfo.status, packet.status);
    keepSent(_investInfo.awarded, packet.awarded);
    keepSent(_investInfo.vipAwarded, packet.vip_awarded);
    // A reported 9 is kept as 7 and a negative day as 0, so the loops over reached days and the
    // page numbers stay in range.
    if (packet.day) _investInfo.day = std::clamp(*packet.day, 0, MaxDay);
    keepSent(_investInfo.awardTime, packet.award_time);
    keepSent(_investInfo.investPlanEndTime, packet.invest_plan_end_time);
    if (packet.table_flag == NEW_TABLE_FLAG) _isNewTable = true;
    // Fired last, so that listeners find the whole record updated.
    fireGlobalEvent(Event::InvestPlanUpate{});
}

const Table<InvestAwardRow>& InvestPlanModel::getInvestAwardConfigData() const {
    return conf(_isNewTable ? table::invest_award_data_new : table::invest_award_data);
}

Ptr<const InvestAwardRow> InvestPlanModel::getDayAward(int day) const {
    return getInvestAwardConfigData().find(day);
}

Ptr<const InvestDataRow> InvestPlanModel::getInvestData() const {
    return conf(table::invest_data).find(DATA_ROW);
}

std::optional<std::int64_t> InvestPlanModel::getInvestNeedGold() const {
    const auto data = getInvestData();
    return data ? std::optional(data->gold) : std::nullopt;
}

std::optional<int> InvestPlanModel::getInvestLastDay() const {
    const auto data = getInvestData();
    return data ? std::optional(data->last_day) : std::nullopt;
}

std::optional<int> InvestPlanModel::getInvestPlanNeedVipLevel() const {
    const auto data = getInvestData();
    return data ? std::optional(data->vip_level) : std::nullopt;
}

// Despite the name, tells whether the day's bit is set, which means taken. Day 1 is the lowest
// bit: mask 5 (binary 101) gives true for days 1 and 3 and false for day 2. The day limits keep
// the shift between 0 and 30.
bool InvestPlanModel::isCanAwardByIndex(std::optional<int> day, std::optional<int> mask) {
    if (!day || !mask || *mask == 0 || *day < 1 || *day > 31) return false;
    return ((static_cast<unsigned>(*mask) >> (*day - 1)) & 1U) != 0;
}

std::optional<bool> InvestPlanModel::checkIsGetAward(int day) const {
    if (day > _investInfo.day.value_or(0)) return std::nullopt;
    const bool isNormalTaken = isCanAwardByIndex(day, _investInfo.awarded);
    if (!isVip6()) return isNormalTaken;
    return isNormalTaken && isCanAwardByIndex(day, _investInfo.vipAwarded);
}

// The comparison with false matters, since an empty answer is not equal to it. With no day reached
// the loop does not run and the result is true, so no red dot shows.
bool InvestPlanModel::isGetInvestPlanAllAward() const {
    for (int day = 1; day <= _investInfo.day.value_or(0); ++day) {
        if (checkIsGetAward(day) == false) return false;
    }
    return true;
}

// The level comes from the config row; without that row nobody counts as VIP.
bool InvestPlanModel::isVip6() const {
    const auto needed = getInvestPlanNeedVipLevel();
    return needed && VipController::get().getVipLv() >= *needed;
}

bool InvestPlanModel::checkInvestCondition() const {
    const auto price = getInvestNeedGold();
    return price && MainPlayData::get().gold >= *price;
}

// Zero stands both for a sale that is over and for an end not yet reported.
std::int64_t InvestPlanModel::getInvestPlanSurplusTime() const {
    if (!_investInfo.investPlanEndTime) return 0;
    return std::max<std::int64_t>(0, *_investInfo.investPlanEndTime - serverTime());
}

// Once every award is taken, the plan stays until the end of the local day on which the last was.
bool InvestPlanModel::isOpenInvestPlan() const {
    if (!_investInfo.status) return false;
    if (*_investInfo.status == HasInvest) {
        // A buyer keeps the plan while days are still to come, whatever the sale's end time says.
        if (_investInfo.day.value_or(0) < getInvestLastDay().value_or(MaxDay)) return true;
        if (!isGetInvestPlanAllAward()) return true;
        const std::int64_t awardTime = _investInfo.awardTime.value_or(0);
        const std::int64_t now = serverTime();
        // A last award taken at 23:00 keeps the plan open at 23:59 and closes it at midnight. With
        // no award time the 0 used instead is long past, so the plan is closed.
        return now - awardTime < Time::DAY && Time::getZeroTime(now) == Time::getZeroTime(awardTime);
    }
    if (getInvestPlanSurplusTime() == 0) return false;
    return FuncOpenController::get().isFuncOpen(FuncId::InvestPlan);
}

bool InvestPlanModel::showRedDot() const {
    return isOpenInvestPlan() && _investInfo.status == HasInvest && !isGetInvestPlanAllAward();
}

// A return to login forgets the plan, but not the award table that the server chose.
void InvestPlanModel::clearData() {
    _investInfo = {};
}
