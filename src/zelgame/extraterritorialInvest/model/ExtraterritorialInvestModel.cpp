/*
 * Keeps the fund's purchase time and taken awards, and derives from them which day it is and what
 * can be claimed. The time left is positive only while the fund runs, so the rules branch on it
 * and use isBought to tell an ended fund from one never bought.
 */
#include "zelgame/extraterritorialInvest/model/ExtraterritorialInvestModel.h"

#include "core/base/EventBus.h"
#include "core/utils/Time.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"

namespace {

bool isFundFuncOpen() {
    return FuncOpenController::get().isFuncOpen(FuncId::ExtraterritorialInvest);
}

}  // namespace

void ExtraterritorialInvestModel::initPanelInfo(std::int64_t lastBuyTime, bool hasReceiveAward,
                                                const std::vector<int>& days) {
    _lastBuyTime = lastBuyTime;
    _hasReceiveAward = hasReceiveAward;
    _receiveId.clear();
    for (const int day : days) {
        if (day >= 1 && day <= Days) _receiveId.insert(day);
    }
    // Counted from the set, so repeated or out-of-range days in the packet don't raise it.
    _recerveCount = static_cast<int>(_receiveId.size());
    fireGlobalEvent(Event::UpdateOutsidePanelInfo{});
}

// Days outside the fund's fifteen are never counted.
void ExtraterritorialInvestModel::setReceiveId(int day, bool isTaken) {
    if (day < 1 || day > Days) return;
    if (isTaken && _receiveId.insert(day).second) ++_recerveCount;
    if (!isTaken && _receiveId.erase(day) != 0) --_recerveCount;
}

void ExtraterritorialInvestModel::setHasReceiveAward(bool isTaken) {
    _hasReceiveAward = isTaken;
}

std::optional<bool> ExtraterritorialInvestModel::getReceiveById(int day) const {
    if (_receiveId.contains(day)) return true;
    return std::nullopt;
}

std::int64_t ExtraterritorialInvestModel::getRemainTime() const {
    if (!isBought()) return 0;
    return getEndTime() - GameData::get().getServerTime();
}

std::int64_t ExtraterritorialInvestModel::getEndTime() const {
    return Time::getZeroTime(_lastBuyTime) + RunSeconds;
}

// Counted from the purchase day's midnight, so that a purchase at midnight is on day 1 at once and each day begins at
// a midnight.
int ExtraterritorialInvestModel::getCurrentDay() const {
    if (getRemainTime() <= 0) return 0;
    return Time::dayNumberSince(_lastBuyTime, GameData::get().getServerTime());
}

bool ExtraterritorialInvestModel::hasAwardCanReceive() const {
    if (!isBought() || !isFundFuncOpen()) return false;
    // Compares counts instead of looking up days: on day 4 with 3 days taken, 4 > 3 means one is
    // still due.
    if (getRemainTime() > 0) return !_hasReceiveAward || getCurrentDay() > _recerveCount;
    // After the end every untaken day is open, so anything short of fifteen counts.
    return _recerveCount < Days || !_hasReceiveAward;
}

bool ExtraterritorialInvestModel::hasInvest() const {
    return isBought() && isFundFuncOpen() && getRemainTime() > 0;
}

bool ExtraterritorialInvestModel::canClaimDay(int day) const {
    if (getReceiveById(day)) return false;
    if (getRemainTime() > 0) return day <= getCurrentDay();
    // No time is left here, either because the fund ended, which opens any untaken day, or because
    // it was never bought, which opens none.
    return isBought();
}

void ExtraterritorialInvestModel::clearData() {
    _lastBuyTime = 0;
    _hasReceiveAward = false;
    _receiveId.clear();
    _recerveCount = 0;
}
