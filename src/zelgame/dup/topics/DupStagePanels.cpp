/*
 * Carries the requests and answers of the stress, pressure, limit and boss family dungeons.
 * Handlers store a packet first and then fire events or open a window, so that views read fresh
 * data. The limit sweep is the one request guarded by a latch: it is taken when the sweep is sent
 * and released by its answer. That answer also adjusts the local counts and asks for the panel
 * again.
 */
#include "zelgame/dup/topics/DupStagePanels.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "zelgame/character/CharacterEvents.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBossFamilyVo.h"
#include "zelgame/dup/model/vo/DupLimitVo.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/dup/model/vo/DupStressVo.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"
#include "zelgame/dup/subcontroller/DupLimitController.h"

namespace {

// The result may be null, and every caller here tests it. Vo has to be the class that the model
// keeps for the given type.
template <class Vo>
Ptr<Vo> voOf(int type) {
    return DupMainController::getModel().getDupVoAs<Vo>(type);
}

}  // namespace

void DupStagePanels::requsetStressInfo() {
    sendNetMsg(CS_DUP_STRESS_PANEL{});
}
void DupStagePanels::requestPressureViewInfo() {
    sendNetMsg(CS_DUP_STRESS2_PANEL{});
}
void DupStagePanels::requestDupStress2Rank() {
    sendNetMsg(CS_DUP_STRESS2_RANK{});
}
void DupStagePanels::requestDupStress2RankModel(std::int64_t playerId) {
    sendNetMsg(CS_DUP_STRESS2_RANK_MODEL{.player_id = playerId});
}
void DupStagePanels::requestDupLimitPanel() {
    sendNetMsg(CS_DUP_LIMIT_PANEL{});
}
void DupStagePanels::requestDupLimitSweep() {
    // A second tap before the answer would be the day's next sweep, which costs gold.
    if (!getModel().limitSweepLatch().take()) return;
    sendNetMsg(CS_DUP_LIMIT_SWEEP{});
}
void DupStagePanels::requestDupLimitSweepAward() {
    sendNetMsg(CS_DUP_LIMIT_SWEEP_AWARD{});
}

std::string DupStagePanels::getLimitDupCfgName() const {
    const auto limit = voOf<DupLimitVo>(DupDefine::LimitType);
    return limit ? limit->getCfgName() : std::string();
}

void DupStagePanels::onSCDupStressPanel(const SC_DUP_STRESS_PANEL& packet) {
    getModel().updateStressInfo(packet);
    fireGlobalEvent(Event::StressDupInfo{});
    fireGlobalEvent(Event::StressDupRedDot{});
}

void DupStagePanels::onSCDupStressTrace(const SC_DUP_STRESS_TRACE& packet) {
    // A game started inside a boss challenge learns here which one it is.
    if (getModel().getEnterDupId() == 0) DupMainController::get().enterGameInDupSceneCallback();
    // If the id is still 0 after the callback, the dungeon is unknown, and the trace is neither
    // stored nor announced.
    if (getModel().getEnterDupId() == 0) return;
    getModel().updateStressTraceData(packet);
    fireGlobalEvent(Event::UpdateStessDupTrace{});
}

void DupStagePanels::onSCDupStress2Panel(const SC_DUP_STRESS2_PANEL& packet) {
    getModel().updateDupPressureData(packet);
    fireGlobalEvent(Event::UpdatePressureView{});
    fireGlobalEvent(Event::RefreshPressureRedDoc{});
    fireGlobalEvent(Event::RefreshSoulRedDoc{});
    fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
}

void DupStagePanels::onSCDupStress2Trace(const SC_DUP_STRESS2_TRACE& packet) {
    getModel().updateDupPressureTraceData(packet);
}

void DupStagePanels::onSCDupStress2Rank(const SC_DUP_STRESS2_RANK& packet) {
    // The list is set before the window opens, and the window opens even if there was no object to
    // hold the list.
    if (const auto tower = voOf<DupPressureVo>(DupDefine::PressureType)) tower->setRankList(packet.list);
    DupBaseController::openWindow("DupPressureRankView", {});
}

void DupStagePanels::onSCDupStress2RankModel(const SC_DUP_STRESS2_RANK_MODEL& packet) {
    // The packet is const, so a copy takes the player id, which lets listeners tell whose look
    // arrived.
    DupPlayerLook look = packet.look;
    look.playerId = packet.player_id;
    fireGlobalEvent(Event::UpdatePressureRankModelView{look});
}

void DupStagePanels::onSCDupLimitPanel(const SC_DUP_LIMIT_PANEL& packet) {
    getModel().updateDupLimitData(packet);
    fireGlobalEvent(Event::UpdateLimitView{});
}

void DupStagePanels::onSCDupLimitTrace(const SC_DUP_LIMIT_TRACE& packet) {
    getModel().updateDupLimitTraceData(packet);
    fireGlobalEvent(Event::UpdateLimitTraceView{});
}

void DupStagePanels::onSCDupLimitSweep(const SC_DUP_LIMIT_SWEEP& packet) {
    // Released first, whatever the rest of the handler finds, so that the next sweep can be sent.
    getModel().limitSweepLatch().release();
    if (const auto limit = voOf<DupLimitVo>(DupDefine::LimitType)) {
        limit->_sweepGold = packet.sweep_need_gold;
        // Counts the sweep locally until the panel asked for below arrives: 2 becomes 1, and 0
        // stays 0 instead of going negative.
        limit->_sweepTimes = std::max(limit->_sweepTimes - 1, 0);
    }
    // The awards have to be in the model before the success window is shown.
    getModel().updateLimitSweepAwardData(packet.award_list);
    DupLimitController::get().showDupSuccessView(DupDefine::Sweep, {});
    requestDupLimitPanel();
}

void DupStagePanels::onSCDupLimitBossWarn(const SC_DUP_LIMIT_BOSS_WARN& /*packet*/) {
    DupMainController::get().showBossWarning();
}

void DupStagePanels::onSCDupLimitBuffOverlying(const SC_DUP_LIMIT_BUFF_OVERLYING& packet) {
    // The stack count goes into the same object as the limit data, and the trace view is refreshed
    // by the same event as for a full trace.
    if (const auto limit = voOf<DupLimitVo>(DupDefine::LimitType)) limit->_buffCount = packet.count;
    fireGlobalEvent(Event::UpdateLimitTraceView{});
}

void DupStagePanels::onSCBsfamilyInfos(const SC_BSFAMILY_INFOS& packet) {
    if (const auto guide = voOf<DupBossFamilyVo>(DupDefine::BossFamilyGuideType)) {
        guide->parseInfo(packet.list);
        guide->parseResultAwardData(packet.award_list);
    }
    // Fired after both the infos and the awards are parsed, so listeners do not see one without
    // the other.
    fireGlobalEvent(Event::UpdateBossFamilyInfo{});
}

void DupStagePanels::onSCBsfamilyHp(const SC_BSFAMILY_HP& packet) {
    getModel().updateDupBossFamilyTraceData(packet);
}
