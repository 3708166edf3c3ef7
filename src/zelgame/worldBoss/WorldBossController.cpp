/*
 * Carries the world boss's traffic between the server and the game. Requests go out as bare
 * packets, the info packet is handed whole to the model, which tells the views, and a kill becomes
 * a message on the screen.
 */
#include "zelgame/worldBoss/WorldBossController.h"

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/WorldBossProtocol.h"
#include "texts/common.h"
#include "texts/worldBoss.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/worldBoss/model/WorldBossModel.h"

void WorldBossController::backLogin() {
    // The reset fires no event, so a view that is still open is not redrawn by it.
    getModel().reset();
}

bool WorldBossController::tryOpenEnter() {
    BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::WorldBoss);
    return game().ui().isOpened<BossFamilyMainView>();
}

void WorldBossController::csWorldBossInfo() {
    sendNetMsg(CS_WORLD_BOSS_INFO{});
}

void WorldBossController::csEnterWorldBoss() {
    // The hall's schedule decides here and not the last info packet, so entry does not depend on
    // that packet having come.
    if (!getModel().isAnyPeriodRunning()) return TipController::get().showMsgOnNode(lang(text::ActivityNotStarted));
    sendNetMsg(CS_ENTER_WORLD_BOSS{});
}

void WorldBossController::csLeaveWorldBoss() {
    sendNetMsg(CS_LEAVE_WORLD_BOSS{});
}

void WorldBossController::onSCWorldBossInfo(const SC_WORLD_BOSS_INFO& packet) {
    getModel().setInfo(packet);
}

void WorldBossController::onSCWorldBossKilled(const SC_WORLD_BOSS_KILLED& packet) {
    // A boss without a row still gets its message, with an empty name. The killer's name is
    // escaped so that its characters are not read as markup.
    const auto boss = ConfigManager::findMonster(packet.boss_tid);
    TipController::get().showMsgOnNode(
        lang(text::WorldBossFallenTo, zel::escapeMarkup(packet.killer_name), boss ? boss->name : std::string()));
}
