/*
 * Requests and stores the lobby data and traces of the story, VIP and advance dungeons. Only the
 * story trace fires an event from here. The advance trace also starts a delayed report request,
 * tied to _reportLater so that backLogin can cancel it.
 */
#include "zelgame/dup/topics/DupSinglePanels.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/base/EventBus.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupPushVo.h"
#include "zelgame/dup/model/vo/DupTraceVo.h"
#include "zelgame/dup/model/vo/DupVipVo.h"

void DupSinglePanels::requestVipViewInfo() {
    sendNetMsg(CS_DUP_VIP_PANEL{});
}
void DupSinglePanels::requestDupVipResetMidx(int dupId) {
    sendNetMsg(CS_DUP_VIP_RESET{.dup_id = dupId});
}
void DupSinglePanels::requestPushViewInfo() {
    sendNetMsg(CS_DUP_PUSH_PANEL{});
}

void DupSinglePanels::onSCDupTyroTrace(const SC_DUP_TYRO_TRACE& packet) {
    getModel().updateTyroTraceData(packet);
    fireGlobalEvent(Event::UpdateTyroTraceData{});
}

void DupSinglePanels::onSCDupVipPanel(const SC_DUP_VIP_PANEL& packet) {
    getModel().updateDupVipData(packet.list);
}

void DupSinglePanels::onSCDupVipTrace(const SC_DUP_VIP_TRACE& packet) {
    getModel().updateDupVipTraceData(packet);
}

void DupSinglePanels::onSCDupPushPanel(const SC_DUP_PUSH_PANEL& packet) {
    getModel().updateDupPushData(packet);
}

void DupSinglePanels::onSCDupPushTrace(const SC_DUP_PUSH_TRACE& packet) {
    getModel().updateDupPushTraceData(packet);
    // Without the test for 0, an empty trace of 0 out of 0 would count as finished. With a total
    // of 5, counts 0 to 4 stop here and 5 goes on.
    if (packet.total <= 0 || packet.count != packet.total) return;
    // Every stage is done: the result ends the run, even after the player has gone.
    game().timer().delayCallback(PUSH_REPORT_DELAY,
                                 {_reportLater, [] { DupMainController::get().requestDupReport(); }});
}
