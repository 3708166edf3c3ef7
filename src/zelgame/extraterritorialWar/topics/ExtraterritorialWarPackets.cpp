/*
 * Copies the fields of the field's packets into the model's boss, monster, task and poison circle
 * records. The daily drops go past the model and out as a global event. Two handlers do more than
 * store: the next boss time is also announced to the controller, and the activity update first
 * frees the claim latch.
 */
#include "zelgame/extraterritorialWar/topics/ExtraterritorialWarPackets.h"

#include "core/base/EventBus.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"

void ExtraterritorialWarPackets::onSCRegionPanel(const SC_REGION_PANEL& packet) {
    ExtraterritorialWarModel& model = getModel();
    model.bossVo().updateBossMainViewData(packet.next_boss_time, packet.boss_list);
    model.monsterVo().updateMonsterMainViewData(packet.next_monster_time, packet.monster_alive, packet.monster_total);
    // This ends in the same updateTaskData() as the later activity packet, so the claimed list is
    // replaced here too.
    model.taskVo().updateTaskMainViewData(packet.active_value, packet.received_list);
}

void ExtraterritorialWarPackets::onSCNextBossTime(const SC_NEXT_BOSS_TIME& packet) {
    // Stored before the controller is told, so that whatever it reads from the record is already
    // the new time.
    getModel().bossVo().updateNextBossRefreshTime(packet.next_boss_time);
    ExtraterritorialWarController::get().onNextBossTime();
}

void ExtraterritorialWarPackets::onSCRefreshBoss(const SC_REFRESH_BOSS& packet) {
    getModel().bossVo().updateBossData(packet.boss_list);
}

void ExtraterritorialWarPackets::onSCRefreshMonster(const SC_REFRESH_MONSTER& packet) {
    getModel().monsterVo().updateMonsterData(packet.next_monster_time, packet.monster_alive);
}

void ExtraterritorialWarPackets::onSCUpdateActiveInfo(const SC_UPDATE_ACTIVE_INFO& packet) {
    // Released first, so the latch is already free for code that runs during the update.
    getModel().claimLatch().release();
    getModel().taskVo().updateTaskData(packet.active_value, packet.received_list);
}

void ExtraterritorialWarPackets::onSCBroadcastMonPos(const SC_BROADCAST_MON_POS& packet) {
    getModel().monsterVo().updateSpecialMonsterPositionDataList(packet.pos_list);
}

void ExtraterritorialWarPackets::onSCDailyDrops(const SC_DAILY_DROPS& packet) {
    // The list travels in the event and is not kept here, so a listener has to take it from there.
    fireGlobalEvent(Event::ExtraterritorialDropAward{packet.drop_list});
}

void ExtraterritorialWarPackets::onSCRegionFireArea(const SC_REGION_FIRE_AREA& packet) {
    getModel().updatePoisonCircleData(packet.x, packet.y, packet.radius);
}

void ExtraterritorialWarPackets::onSCRemoveRegionFireArea(const SC_REMOVE_REGION_FIRE_AREA&) {
    getModel().removePoisonCircleData();
}
