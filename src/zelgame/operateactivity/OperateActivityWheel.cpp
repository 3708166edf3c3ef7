// The festival lucky wheel's packets, which the operating activities carry: the requests go out from here and the
// answers go on to the festival feature, which keeps the wheel.
#include "core/base/EventBus.h"
#include "protocol/OperateActivityProtocol.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int CLAIMED = 1;

NewYearActivityModel& festival() {
    return NewYearActivityController::getModel();
}

}  // namespace

void OperateActivityController::csHappyRollRank() {
    sendNetMsg(CS_HAPPY_ROLL_RANK{});
}

void OperateActivityController::csHappyRollLog() {
    sendNetMsg(CS_HAPPY_ROLL_LOG{});
}

// A roll waiting for its answer keeps the next from being paid for.
void OperateActivityController::csHappyRoll(int count) {
    if (festival().happyRoll().rollLatch().take()) sendNetMsg(CS_HAPPY_ROLL{.count = count});
}

void OperateActivityController::csHappyRollGet() {
    sendNetMsg(CS_HAPPY_ROLL_GET{});
}

// A second tap before the answer claims nothing, which the server would refuse as a failure.
void OperateActivityController::csHappyRollActiveAward(int need) {
    if (festival().happyRoll().claimLatches().take(need)) sendNetMsg(CS_HAPPY_ROLL_ACTIVE_AWARD{.need_active = need});
}

void OperateActivityController::onSCHappyRollCfg(const SC_HAPPY_ROLL_CFG& packet) {
    festival().initRollPanelInfo(packet);
}

void OperateActivityController::onSCHappyRollInfo(const SC_HAPPY_ROLL_INFO& packet) {
    festival().initRollPlayerInfo(packet);
}

void OperateActivityController::onSCHappyRollRank(const SC_HAPPY_ROLL_RANK& packet) {
    festival().initRollRanks(packet.list);
}

void OperateActivityController::onSCHappyRollLog(const SC_HAPPY_ROLL_LOG& packet) {
    festival().initRollLogs(packet.own_logs, packet.server_logs);
}

void OperateActivityController::onSCHappyRoll(const SC_HAPPY_ROLL& packet) {
    festival().rollAwardGet(packet.items);
}

void OperateActivityController::onSCHappyRollActiveAward(const SC_HAPPY_ROLL_ACTIVE_AWARD& packet) {
    festival().happyRoll().claimLatches().release(packet.need_active);
    if (packet.result != CLAIMED) return TipController::get().showMsgOnNode("领取失败");
    if (!festival().getRollAward(packet.need_active)) return;
    fireGlobalEvent(Event::HappyRollAwardGet{});
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}
