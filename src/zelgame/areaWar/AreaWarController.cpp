/*
 * Turns clicks, map changes and deaths into views, requests and model flags, and answers questions
 * about the war from the model's records and the config tables. The records live in AreaWarModel,
 * reached through controlledWar; what is kept here is whether the war is over and which requests
 * are under way. markOver has to come before the change away from the war map, since that change
 * decides whether the award log is asked for.
 */
#include "zelgame/areaWar/AreaWarController.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "protocol/AreaWarProtocol.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarGifts.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/areaWar/topics/AreaWarInside.h"
#include "zelgame/areaWar/topics/AreaWarOutside.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/tip/TipController.h"

namespace {

using AreaWarConst::AreaState;
using AreaWarConst::AreaType;

/// A death in the war map by another player's hand lets the tank red dot show again.
constexpr int DEATH_BY_PLAYER = 1;

AreaWarModel& controlledWar() {
    return AreaWarController::getModel();
}

bool isState(const TerritoryRecord& area, AreaState state) {
    return area.state == static_cast<int>(state);
}

// A territory without a config row counts as type 0.
int typeOf(int territoryId) {
    const auto row = ConfigManager::getTerritoryConfig(territoryId);
    return row ? row->type : 0;
}

}  // namespace

// A refused claim or cheer frees it again, as a resume and a return to login do.
AreaWarController::AreaWarController() {
    guardRequests(_giftClaims, {CS_GET_TERRITORY_GIFT::ID});
    guardRequests(_cheering, {CS_TERRITORY_WAR_CHEER_GUILD::ID});
}

void AreaWarController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&AreaWarController::onNpcClicked);
    addGlobalEventHandler(&AreaWarController::onMapChange);
    addGlobalEventHandler(&AreaWarController::onMainPlayerDead);
    // isCanGetWelfare weighs today's donation, so a change of it can turn the welfare dot on.
    addGlobalEventHandler<Event::UpdateTodayGuildDonate>([] { fireGlobalEvent(Event::UpdateAreaWarWelfareRedDot{}); });
}

void AreaWarController::backLogin() {
    controlledWar().reset();
    // Otherwise a war that ended before the return to login would ask for its award log on a later
    // way out of the war map.
    _isOver = false;
}

// Unlike a return to login, this leaves _isOver as it is, so a war that ended before the break
// still brings its award log on leaving the map.
void AreaWarController::reconnect() {
    controlledWar().clearData();
}

void AreaWarController::enterScene() {
    AreaWarInside::get().sendEnterTerritoryWar();
}

void AreaWarController::exitScene() {
    AreaWarInside::get().sendLeaveTerritoryWar();
}

void AreaWarController::offTank() {
    AreaWarInside::get().sendTerritoryWarLeaveTank();
}

void AreaWarController::markOver() {
    _isOver = true;
}

void AreaWarController::onNpcClicked(const Event::NPCClicked& event) {
    // Without the test for 0, a click that carries no id would match a model whose own NPC id is
    // still 0.
    if (event.npcId != 0 && event.npcId == controlledWar().getNpcID()) openTankExchangeView();
}

void AreaWarController::onMapChange(const Event::MapChange& event) {
    if (event.mapType == MapConsts::MAP_TYPE_AREA_WAR) {
        openTipsView();
        TipController::get().showFightCountDown(controlledWar().getLockTime());
        return;
    }
    // Closed on a change to any other map, even when the old one was not the war's; the steps
    // after the next check are for leaving the war only.
    game().ui().close("AreaWarTraceView");
    if (event.oldMapType != MapConsts::MAP_TYPE_AREA_WAR) return;
    // The war's fighting, players as targets, ends with the war's map.
    OnHookController::get().stopOnHook();
    fireGlobalEvent(Event::RefreshTopRightActivityBtnShow{true});
    closeTipsView();
    // Reads and clears the flag in one step, so each ended war asks for the log once. Leaving
    // before the end asks for nothing.
    if (!std::exchange(_isOver, false)) return;
    AreaWarOutside::get().sendTerritoryWarAwardLog();
}

void AreaWarController::onMainPlayerDead(const Event::MainPlayerDead& event) {
    // Other deaths leave the flag as it was rather than clear it.
    if (event.deadType == DEATH_BY_PLAYER) controlledWar().setForceShowRedDot(true);
}

int AreaWarController::getMainPlayerCamp() const {
    return controlledWar().getCamp();
}

bool AreaWarController::isTankState() const {
    return controlledWar().getTankType() > 0;
}

bool AreaWarController::isTankAtk() const {
    return controlledWar().getTankType() == AreaWarConst::Atk;
}

bool AreaWarController::isTankDef() const {
    return controlledWar().getTankType() == AreaWarConst::Def;
}

// A monster that is not in the building list may be attacked, and a building of the player's own
// camp may not. Any other opens once the destroy value reaches its protect coefficient: with a
// coefficient of 3 it is closed at 2 and open at 3. Without a config row it stays closed.
bool AreaWarController::isBuildCanAttack(const std::string& monsterId) const {
    const auto& buildings = controlledWar().getBuildList();
    const auto found = std::ranges::find(buildings, monsterId, &TerritoryBuildRecord::mon_id);
    if (found == buildings.end()) return true;
    if (found->camp == controlledWar().getCamp()) return false;
    const auto row = ConfigManager::getTerritoryWarBuildConfig(found->id);
    return row && row->protect_coefficient <= controlledWar().getDestroyK();
}

bool AreaWarController::isCanGetWelfare() const {
    const auto area = controlledWar().getMainPlayerArea();
    // Nothing can be taken without an area of one's own, or while that area is being fought over.
    if (!area || isState(*area, AreaState::Fight)) return false;
    if (AreaWarGifts::masterState(area) == AreaWarGifts::MasterState::CanGet) return true;
    const std::int64_t donated = MainPlayData::get().getTodayGuildDonate();
    // Each gift is judged by today's donation, and one that can be taken is enough; an empty table
    // gives false.
    return std::ranges::any_of(ConfigManager::getTerritoryWarGiftConfig(), [&](const TerritoryGiftRow& gift) {
        return AreaWarGifts::giftState(area, gift.id, donated) == AreaWarGifts::GiftState::CanGet;
    });
}

bool AreaWarController::isGetWelfare(int giftIndex) const {
    const auto& taken = controlledWar().getTakenWelfare();
    return std::ranges::find(taken, giftIndex) != taken.end();
}

bool AreaWarController::isGetMasterWelfare() const {
    // The master's gift is entered in the taken list under index 0.
    return isGetWelfare(0);
}

bool AreaWarController::isShowTankRedDot() const {
    // The dot needs the flag that a death by a player sets, and stays off while the player is in a
    // tank.
    if (!controlledWar().getForceShowRedDot() || isTankState()) return false;
    const std::int64_t resource = controlledWar().getResource();
    // One affordable tank is enough: with 60 in hand and costs of 50 and 80 the dot shows. A cost
    // equal to the resource counts as affordable.
    return std::ranges::any_of(ConfigManager::getTerritoryWarTankConfig(),
                               [resource](const TerritoryTankRow& row) { return row.cost_resource <= resource; });
}

bool AreaWarController::isCanCheer() const {
    return std::ranges::any_of(controlledWar().getArea(), [](const auto& entry) {
        const TerritoryRecord& area = entry.second;
        return typeOf(area.territory_id) == static_cast<int>(AreaType::Normal) &&
               (isState(area, AreaState::Station) || isState(area, AreaState::Fight));
    });
}

bool AreaWarController::isCheered() const {
    // Guild ids are strings, and "0" stands for no guild, here and in isAreaCanCheer.
    return controlledWar().getCheerGuild() != "0";
}

bool AreaWarController::showCheerRedDot() const {
    return isCanCheer() && !isCheered();
}

// Judges a single area, and not quite as isCanCheer does: the type of the territory is not looked
// at, but a guild has to hold it. An unknown id is turned away before its record is fetched.
bool AreaWarController::isAreaCanCheer(int territoryId) const {
    if (!controlledWar().hasArea(territoryId)) return false;
    const TerritoryRecord area = controlledWar().getArea(territoryId);
    return (isState(area, AreaState::Station) || isState(area, AreaState::Fight)) && area.guild_id != "0";
}

bool AreaWarController::isCrossServer() const {
    return controlledWar().getIsCross();
}

std::string AreaWarController::getAreaModel(int territoryId) const {
    const auto row = ConfigManager::getTerritoryConfig(territoryId);
    // An empty string tells the caller there is no picture, where a bare "png/.png" would look
    // like a path. A model named "a" gives "png/a.png".
    return row ? "png/" + row->model + ".png" : std::string();
}
