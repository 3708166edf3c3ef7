/*
 * Sends the rebate's claims and brings the server's answers into the model. An info packet
 * replaces the lists, while a claim's answer marks one row; both then fire UpdateCyclePayFeedInfo,
 * on which the view redraws. The opening, the length and the current day come from the loop
 * activity's cycle, not from the model.
 */
#include "zelgame/cyclePayFeedback/CyclePayFeedbackController.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/utils/Time.h"
#include "protocol/CyclePayFeedbackProtocol.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackEvents.h"
#include "zelgame/cyclePayFeedback/model/CyclePayFeedbackModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/tip/TipController.h"

void CyclePayFeedbackController::backLogin() {
    getModel().clearData();
}

bool CyclePayFeedbackController::checkRedDoc() const {
    return getModel().hasClaimable();
}

bool CyclePayFeedbackController::checkHasAwardInOneDay(int day) const {
    return getModel().hasClaimableOn(day);
}

bool CyclePayFeedbackController::checkOpen() const {
    const auto& cycle = LoopActivityController::get();
    // A cycle that ends at 18:00 is closed here from 00:00 of that day, 18 hours before the
    // activity itself ends.
    if (GameData::get().getServerTime() >= Time::getZeroTime(cycle.getEndTime())) return false;
    return cycle.checkIsOpen(LoopActivityDefine::TypeAccPayFeedback);
}

int CyclePayFeedbackController::getActivityTotalDay() const {
    const auto& cycle = LoopActivityController::get();
    // A part of a day is dropped: 7 days and 5 hours give 7. An end before the start gives 0, not
    // a negative count.
    const std::int64_t days = std::max<std::int64_t>(0, cycle.getEndTime() - cycle.getStartTime()) / Time::DAY;
    // A window builds a tab a day: a cycle reported as lasting years must not stall it.
    return static_cast<int>(std::min<std::int64_t>(days, MOST_CYCLE_DAYS));
}

int CyclePayFeedbackController::getCurDay() const {
    return LoopActivityController::get().getDayNum();
}

// A refused claim frees the rows again, as a resume and a return to login do.
CyclePayFeedbackController::CyclePayFeedbackController() {
    guardRequests(_claims, {CS_CYCLE_ACC_PAY_FEEDBACK::ID});
}

void CyclePayFeedbackController::requsetGetAward(int id) {
    // A second press on the same row is dropped until its answer; other rows can still be claimed.
    if (!_claims.take(id)) return;
    sendNetMsg(CS_CYCLE_ACC_PAY_FEEDBACK{.id = id});
}

void CyclePayFeedbackController::onSCCycleDayPayFeedbackInfo(const SC_CYCLE_DAY_PAY_FEEDBACK_INFO& packet) {
    getModel().initList(packet.total, packet.rows);
    fireGlobalEvent(Event::UpdateCyclePayFeedInfo{});
}

void CyclePayFeedbackController::onSCCycleDayPayFeedback(const SC_CYCLE_DAY_PAY_FEEDBACK& packet) {
    // Released before the result is looked at, so a refused row can be claimed again.
    _claims.release(packet.id);
    if (packet.result != 0) return;
    const auto row = getModel().updateList(packet.id, AwardClaimState::AlreadyGot);
    // An id the lists do not hold shows no gift and fires no event.
    if (!row) return;
    TipController::get().showGetGiftResult(row->awards);
    fireGlobalEvent(Event::UpdateCyclePayFeedInfo{});
}
