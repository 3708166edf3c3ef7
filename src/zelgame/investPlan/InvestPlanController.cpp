/*
 * Sends the plan's requests and passes its server report to the model, which keeps the state and
 * announces the change. A purchase or claim goes out only if its latch can be taken, so a second
 * click sends nothing while the first is unanswered. The model's event then comes back here and,
 * after a short delay, makes the welfare button's red dot refresh.
 */
#include "zelgame/investPlan/InvestPlanController.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/utils/Lang.h"
#include "protocol/InvestPlanProtocol.h"
#include "texts/common.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/investPlan/InvestPlanEvents.h"
#include "zelgame/investPlan/model/InvestPlanModel.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipDefine.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/WelfareEvents.h"
#include "zelgame/welfare/model/constData/WelfareDefine.h"

namespace {

constexpr double RED_DOT_DELAY_SECONDS = 0.1;
constexpr int AWARD_KINDS = 2;

}  // namespace

// A refusal frees them, as a resume and a return to login do.
InvestPlanController::InvestPlanController() {
    guardRequests(_buying, {CS_INVEST::ID});
    guardRequests(_claims, {CS_INVEST_AWARD::ID});
}

void InvestPlanController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::InvestPlanUpate, Event::VipLvUp, Event::SystemReset>(
        &InvestPlanController::refreshWelfareRedSoon);
}

void InvestPlanController::refreshWelfareRedSoon() {
    game().timer().delayCallback(RED_DOT_DELAY_SECONDS, {*this, [] { fireGlobalEvent(Event::WelfareEnterIconRed{}); }});
}

void InvestPlanController::backLogin() {
    getModel().clearData();
}

void InvestPlanController::openEnter() {
    if (!getModel().isOpenInvestPlan()) return TipController::get().showMsgOnNode(lang(text::FunctionNotOpen));
    WelfareController::get().openEnter(WelfareDefine::InvestPlan);
}

void InvestPlanController::reqInvestData() {
    sendNetMsg(CS_INVEST_DATA{});
}

void InvestPlanController::reqInvest() {
    if (!_buying.take(0)) return;
    sendNetMsg(CS_INVEST{});
}

void InvestPlanController::reqInvestAward(int day, int kind) {
    // One key for each award: day 3 gives 3 * 2 + 0 = 6 for the normal award and 7 for the VIP
    // one. Keys stay distinct only while kind is 0 or 1, so a third kind needs a larger
    // AWARD_KINDS.
    if (!_claims.take(std::int64_t{day} * AWARD_KINDS + kind)) return;
    sendNetMsg(CS_INVEST_AWARD{.day = day, .kind = kind});
}

bool InvestPlanController::showRedDot() const {
    return getModel().showRedDot();
}

void InvestPlanController::onSCInvestData(const SC_INVEST_DATA& packet) {
    // Freed before the model is set, because that fires the event on which the page redraws.
    _buying.releaseAll();
    _claims.releaseAll();
    getModel().setInvestInfo(packet);
}
