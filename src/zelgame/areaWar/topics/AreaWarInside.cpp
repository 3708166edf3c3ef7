/*
 * Sends the player's requests from the war map and writes the server's answers into the shared
 * AreaWarModel. The entry packet fills the model with a full snapshot, buildings included; later
 * packets change single values by key or mark one building as fallen. The count of standing towers
 * is kept apart from the building list: it is worked out once on entry and then lowered as towers
 * fall. Windows are opened and closed through AreaWarController.
 */
#include "zelgame/areaWar/topics/AreaWarInside.h"

#include <algorithm>
#include <map>

#include "core/managers/ConfigManager.h"
#include "core/net/Net.h"
#include "platform/base/Log.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

using AreaWarConst::SceneKey;
using AreaWarConst::ValueKey;

AreaWarModel& insideWar() {
    return AreaWarInside::getModel();
}

}  // namespace

void AreaWarInside::sendEnterTerritoryWar() {
    sendNetMsg(CS_ENTER_TERRITORY_WAR{});
}

void AreaWarInside::sendLeaveTerritoryWar() {
    sendNetMsg(CS_LEAVE_TERRITORY_WAR{});
}

void AreaWarInside::sendTerritoryWarLeaveTank() {
    sendNetMsg(CS_TERRITORY_WAR_LEAVE_TANK{});
}

// Both numbers go out as given: payType is PAY_GOLD or PAY_RESOURCE, tankType a TankType. The
// exchange window stays open until onSCTerritoryWarExchangeTank reports a tank.
void AreaWarInside::sendTerritoryWarExchangeTank(int payType, int tankType) {
    sendNetMsg(CS_TERRITORY_WAR_EXCHANGE_TANK{.pay_type = payType, .tank_type = tankType});
}

void AreaWarInside::onSCEnterTerritoryWar(const SC_ENTER_TERRITORY_WAR& packet) {
    AreaWarModel& model = insideWar();
    model.setCamp(packet.camp);
    model.setScore(packet.score);
    model.setResource(packet.resource);
    model.setDestroyK(packet.destroy_k);
    model.setTankLv(packet.tank_lv);
    model.setLockTime(packet.lock_time);
    model.setBuildList(packet.build_list);
    // The records carry the current and the highest hp of flags and totem, so the model's values
    // are seeded from them here. The update handlers below change the current hp and leave the
    // maximum alone.
    for (const TerritoryBuildRecord& building : packet.build_list) {
        const auto row = ConfigManager::getTerritoryWarBuildConfig(building.id);
        // Without a row the building's type is unknown, so it is left out of the hp values while
        // the rest of the list is still read.
        if (!row) {
            log_warn("territory war: building {} has no row", building.id);
            continue;
        }
        // Hp below zero is stored as 0, as in the update handlers, so -50 becomes 0.
        const std::int64_t hp = std::max<std::int64_t>(building.hp, 0);
        if (row->type == AreaWarConst::Flag) {
            model.setFlagHpMax(building.camp, building.hp_max);
            model.setFlagHp(building.camp, hp);
        } else if (row->type == AreaWarConst::Totem) {
            // The totem's hp is held once, not per camp; the camp in its record is the one it
            // belongs to.
            model.setTotemHpMax(building.hp_max);
            model.setTotemHp(hp);
            model.setTotemBelong(building.camp);
        }
    }
    // Reads the list back from the model, so it has to come after setBuildList.
    countTowers(model);
}

// Counts the towers with hp left for each camp. Towers with hp 500, 20 and 0 in one camp give 2.
void AreaWarInside::countTowers(AreaWarModel& model) {
    std::map<int, int> standing;
    for (const TerritoryBuildRecord& building : model.getBuildList()) {
        const auto row = ConfigManager::getTerritoryWarBuildConfig(building.id);
        if (!row || row->type != AreaWarConst::Tower) continue;
        // Adding 0 still creates the camp's entry, so a camp whose towers have all fallen is
        // written as 0 rather than keeping an older count.
        standing[building.camp] += building.hp > 0 ? 1 : 0;
    }
    for (const auto& [camp, count] : standing) model.setTowerCount(camp, count);
}

void AreaWarInside::onSCTerritoryWarValueUpdate(const SC_TERRITORY_WAR_VALUE_UPDATE& packet) {
    AreaWarModel& model = insideWar();
    for (const TerritoryWarValueEntry& entry : packet.value_list) {
        // The keys here are ValueKey, whose numbers overlap with SceneKey: 2 is DestroyK here but
        // FlagHp in the scene update. Unknown keys are skipped, and a key sent twice ends at its
        // last value.
        switch (static_cast<ValueKey>(entry.key)) {
            case ValueKey::DestroyK: model.setDestroyK(entry.value); break;
            case ValueKey::Resource: model.setResource(entry.value); break;
            case ValueKey::Score: model.setScore(entry.value); break;
            case ValueKey::TankLv: model.setTankLv(static_cast<int>(entry.value)); break;
            case ValueKey::TotemBelong: model.setTotemBelong(static_cast<int>(entry.value)); break;
            default: break;
        }
    }
}

void AreaWarInside::onSCTerritoryWarSceneUpdateValue(const SC_TERRITORY_WAR_SCENE_UPDATE_VALUE& packet) {
    AreaWarModel& model = insideWar();
    for (const TerritoryWarSceneValueEntry& entry : packet.value_list) {
        switch (static_cast<SceneKey>(entry.key)) {
            case SceneKey::TotalScore: model.setTotalScore(entry.camp, entry.value); break;
            case SceneKey::FlagHp: model.setFlagHp(entry.camp, std::max<std::int64_t>(entry.value, 0)); break;
            // The entry's camp is not used, because the model holds a single totem hp.
            case SceneKey::TotemHp: model.setTotemHp(std::max<std::int64_t>(entry.value, 0)); break;
            case SceneKey::PlayerCount: model.setPlayerCount(entry.camp, entry.value); break;
            default: break;
        }
    }
}

void AreaWarInside::onSCTerritoryWarTotemHpUpdate(const SC_TERRITORY_WAR_TOTEM_HP_UPDATE& packet) {
    insideWar().setTotemHp(std::max<std::int64_t>(packet.hp, 0));
}

void AreaWarInside::onSCTerritoryWarDestroyBuild(const SC_TERRITORY_WAR_DESTROY_BUILD& packet) {
    AreaWarModel& model = insideWar();
    auto& buildings = model.buildList();
    // The building is found by mon_id, not by the id that names its row, and its record is changed
    // in place in the model's list.
    const auto found = std::ranges::find(buildings, packet.mon_id, &TerritoryBuildRecord::mon_id);
    if (found == buildings.end()) return;
    found->hp = 0;
    const auto row = ConfigManager::getTerritoryWarBuildConfig(found->id);
    if (!row || row->type != AreaWarConst::Tower) return;
    const int camp = found->camp;
    // One tower fewer, so 3 becomes 2. This comes before the event, so a listener that reads the
    // count sees the new one.
    model.setTowerCount(camp, model.getTowerCount(camp) - 1);
    fireGlobalEvent(Event::DestroyAreaWarTower{camp});
}

void AreaWarInside::onSCTerritoryWarExchangeTank(const SC_TERRITORY_WAR_EXCHANGE_TANK& packet) {
    insideWar().setTankType(packet.tank_type);
    // Type 0 means no tank; it is stored, but the exchange window stays as it is.
    if (packet.tank_type != 0) AreaWarController::get().closeTankExchangeView();
}

void AreaWarInside::onSCTerritoryWarDestroyFlag(const SC_TERRITORY_WAR_DESTROY_FLAG& packet) {
    if (!MapTypeUtil::isInAreaWarMap()) return;
    AreaWarController& controller = AreaWarController::get();
    // Whatever camp is not the player's own leads to the defeat window.
    if (packet.win_camp == MainPlayData::get().camp) {
        controller.openSuccessView(packet.countdown, packet.award_list);
    } else {
        controller.openDefeatView(packet.countdown, packet.award_list);
    }
}

void AreaWarInside::onSCTerritoryWarOver(const SC_TERRITORY_WAR_OVER&) {
    AreaWarController& controller = AreaWarController::get();
    controller.markOver();
    controller.closeTipsView();
    controller.closeTankExchangeView();
}
