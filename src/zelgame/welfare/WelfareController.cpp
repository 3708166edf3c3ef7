/*
 * Routes openings to the welfare window, the material exchange or the recharge feedback frame, and
 * sends the claims of the pay offers. The pages offered at the moment decide whether the feature
 * counts as open and where an opening goes. N-days claims are latched by day: a request takes its
 * day, and the next list from the server frees the days and replaces the model's data.
 */
#include "zelgame/welfare/WelfareController.h"

#include <algorithm>

#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/FirstPayProtocol.h"
#include "protocol/WelfareProtocol.h"
#include "texts/common.h"
#include "zelgame/exchange/ExchangeController.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/payfeedback/model/constData/PayFeedbackDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/model/WelfareModel.h"
#include "zelgame/welfare/model/constData/WelfareDefine.h"
#include "zelgame/welfare/view/WelfareView.h"

void WelfareController::backLogin() {
    getModel().clearData();
}

void WelfareController::csFirstPay() {
    sendNetMsg(CS_FIRST_PAY{});
}

void WelfareController::csDayFirstPay() {
    sendNetMsg(CS_DAY_FIRST_PAY{});
}

bool WelfareController::isOpen() const {
    return !WelfareDefine::offeredPages().empty();
}

void WelfareController::openAt(std::optional<int> page) {
    const TabList pages = WelfareDefine::offeredPages();
    const bool isExchangeAlone = pages.size() == 1 && pages.front().id == WelfareDefine::Exchange;
    // Asked for by its id, the exchange opens even while it is not among the offered pages.
    if (page == WelfareDefine::Exchange || (!page && isExchangeAlone)) return ExchangeController::get().openEnter();
    // An empty page equals no id, so without a page the second half of the next test decides.
    const bool isOffered = std::ranges::any_of(pages, [&](const TabListEntry& entry) { return entry.id == page; });
    if (isOffered || (!page && !pages.empty())) {
        game().ui().open<WelfareView>(page);
        return;
    }
    TipController::get().showMsgOnNode(lang(text::FunctionNotOpen));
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

// A refused claim frees the days again, as a resume and a return to login do.
WelfareController::WelfareController() {
    guardRequests(_paidDayClaims, {CS_NDAYS_PAY_SIGN::ID});
}

void WelfareController::requsetCyclePaySign(int day) {
    // A day whose claim is still in flight is not sent again.
    if (!_paidDayClaims.take(day)) return;
    sendNetMsg(CS_NDAYS_PAY_SIGN{.day = day});
}

void WelfareController::onSCNdaysPayData(const SC_NDAYS_PAY_DATA& packet) {
    // Freed before the model is set, because setting it fires the event on which the page rebuilds
    // its claim buttons.
    _paidDayClaims.releaseAll();
    getModel().setNDaysPayData(packet);
}
