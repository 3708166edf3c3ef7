/*
 * Holds the last N-days pay list and answers for the claim state of its days. A new list replaces
 * the old one whole and then fires NDaysPayDataUpdate. The red dot is not stored: each call asks
 * the invest plan and the exchange.
 */
#include "zelgame/welfare/model/WelfareModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "platform/base/Numbers.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/exchange/ExchangeController.h"
#include "zelgame/exchange/model/ExchangeModel.h"
#include "zelgame/investPlan/InvestPlanController.h"
#include "zelgame/welfare/WelfareEvents.h"

void WelfareModel::setNDaysPayData(const SC_NDAYS_PAY_DATA& packet) {
    _NDaysPayData = {.payAccDay = packet.pay_acc_day, .awardCfg = packet.award_cfg, .awardState = packet.award_state};
    fireGlobalEvent(Event::NDaysPayDataUpdate{});
}

int WelfareModel::getNDaysPayState(int day) const {
    // Days count from 1: with five states, day 5 reads the last one, and days 0 and 6 read as
    // CanNotGet.
    if (day < 1 || day > countOf(_NDaysPayData.awardState)) return AwardClaimState::CanNotGet;
    return nth(_NDaysPayData.awardState, day);
}

bool WelfareModel::hasNDaysPayAward() const {
    return std::ranges::any_of(_NDaysPayData.awardState, [](int state) { return state == AwardClaimState::CanGet; });
}

bool WelfareModel::isHaveAwardOnFunc() const {
    return InvestPlanController::get().showRedDot() || ExchangeController::getModel().isRedOnFunc();
}

void WelfareModel::clearData() {
    _NDaysPayData = {};
}
