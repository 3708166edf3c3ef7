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

}  // namespace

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
    sendNetMsg(CS_INVEST{});
}

void InvestPlanController::reqInvestAward(int day, int kind) {
    sendNetMsg(CS_INVEST_AWARD{.day = day, .kind = kind});
}

bool InvestPlanController::showRedDot() const {
    return getModel().showRedDot();
}

void InvestPlanController::onSCInvestData(const SC_INVEST_DATA& packet) {
    getModel().setInvestInfo(packet);
}
