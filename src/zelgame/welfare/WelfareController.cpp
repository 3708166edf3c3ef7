#include "zelgame/welfare/WelfareController.h"

#include "core/net/Net.h"
#include "protocol/FirstPayProtocol.h"
#include "protocol/WelfareProtocol.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/payfeedback/model/constData/PayFeedbackDefine.h"
#include "zelgame/welfare/model/WelfareModel.h"

void WelfareController::backLogin() {
    getModel().clearData();
}

void WelfareController::csFirstPay() {
    sendNetMsg(CS_FIRST_PAY{});
}

void WelfareController::csDayFirstPay() {
    sendNetMsg(CS_DAY_FIRST_PAY{});
}

void WelfareController::openNDaysPay() {
    PayFeedbackController::get().openEnter(PayFeedbackDefine::NDaysPay);
}

bool WelfareController::isNDaysPayOpen() const {
    return !getModel().getNDaysPayData().awardCfg.empty() &&
           LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeNDaysPay);
}

bool WelfareController::isNDaysPayHasAward() const {
    return isNDaysPayOpen() && getModel().hasNDaysPayAward();
}

void WelfareController::requsetCyclePaySign(int day) {
    sendNetMsg(CS_NDAYS_PAY_SIGN{.day = day});
}

void WelfareController::onSCNdaysPayData(const SC_NDAYS_PAY_DATA& packet) {
    getModel().setNDaysPayData(packet);
}
