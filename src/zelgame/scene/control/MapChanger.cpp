/*
 * Takes the player from one map to another when the server says to leave. onSCMapLeave records the
 * change, changeMapFlyAnimation may play the fly-up first, leave takes the old scene down, a short
 * timer calls enter, and finish is handed to enterScene as its callback. _hasOpenedLoading carries
 * through these steps whether a loading screen has to be closed, and the changing flag in GameData
 * stays up until finish or backLogin lowers it. The remaining handlers deal with refused exits,
 * granted flights and the return cooldown.
 */
#include "zelgame/scene/control/MapChanger.h"

#include "core/Audio.h"
#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/base/TextureCache.h"
#include "core/managers/ResourceLoader.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "protocol/MapProtocol.h"
#include "schema/scene.h"
#include "texts/scene_control.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/loading/LoadingController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/utils/ResUtil.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/trump/TrumpController.h"

class LoadingView;
class MiniMapView;

namespace {

constexpr int FLY_KIND_ALWAYS = 1;
constexpr int FLIGHT_GRANTED = 1;
constexpr int EXIT_LEVEL_TOO_LOW = 5;
/// The story's sounds go on into this map.
constexpr int SOUND_KEEPING_MAP = 1006;
constexpr double ENTRY_DELAY = 0.01;
constexpr int LOADING_BAR_STEPS = 9;
constexpr double LOADING_BAR_RATE = 1 / 1.3;

// A map that belongs to no dungeon does not count as a tutorial.
bool isTutorialMap(int mapId) {
    const DupModel& dungeons = ModelManager::getModel<DupModel>();
    const auto dungeon = dungeons.getDupIDByMapId(mapId);
    return dungeon && dungeons.getDupTypeById(*dungeon) == DupDefine::TyroType;
}

// A duplicate map on either side settles it alone: the fly-up plays unless the old or the new map
// is a tutorial. Otherwise one listed type, old or new, is enough, and so is a flight granted by
// onSCMapFlymap.
bool checkNeedFlyMayAnimation(int mapId) {
    using namespace BattleConsts;
    const SceneModel& model = SceneModel::get();
    const int oldType = model.getOldMapType();
    const int newType = SceneModel::getMapTypeById(mapId);
    if (oldType == MAP_TYPE_DUPLICATE || newType == MAP_TYPE_DUPLICATE) {
        return !isTutorialMap(mapId) && !isTutorialMap(model.getOldSceneId());
    }
    return NEED_CHANGE_MAP_EFFECT_SCENE.contains(oldType) || NEED_CHANGE_MAP_EFFECT_SCENE.contains(newType) ||
           model.getNeedChangeMapFly();
}

// Both maps must allow the screen in their config, so one map that does not turns it off for
// coming and for going. It compares with the current scene, so it has to be asked before
// leaveScene.
bool needsLoadingScreen(int mapId) {
    const int currentId = SceneModel::get().getCurSceneId();
    return SceneModel::getMapConfig(currentId)->showLoading != 0 && SceneModel::getMapConfig(mapId)->showLoading != 0 &&
           !game().ui().isFullScreenOpened() && mapId != currentId && !GameData::get().isBlackHoleMapChange;
}

// The loads carry no callback: they only fill the cache while the fly-up plays.
void preloadBlocksNear(int mapId, engine::Vec2 point) {
    ResourceLoader::enableFastMode(true);
    for (const std::string& path : ResUtil::getNearMapBlockResList(mapId, point)) {
        TextureCache::get().addGTextureAsync(path, {}, ResourceLoader::PRIORITY_MAP, true);
    }
}

void checkMapChangeCloseUI() {
    using namespace MapTypeUtil;
    if (isInGuildHome() || isInDup() || isInBossFamily() || isInBoss() || isInCrossMulPvp() || isInExam() ||
        isInHuaShan() || isInPeakCompetition()) {
        TrumpController::get().closeEnter();
        PlayHallController::get().closeEnter();
    }
}

}  // namespace

void MapChanger::backLogin() {
    // Without this a timed entry could still enter a map after the return to the login.
    _pendingEntry.dropCallbacks();
    _hasOpenedLoading = false;
    GameData::get().setIsChangingMap(false);
}

void MapChanger::onSCMapLeave(const SC_MAP_LEAVE& packet) {
    const auto current = getModel().getSceneInfo();
    if (!current) return;
    // Checked before the changing flag goes up, as a change that stops here never reaches finish
    // to lower it.
    if (!ConfigManager::getScene(packet.map_id)) return log_error("scene {} has no row", packet.map_id);

    GameData& session = GameData::get();
    session.setIsChangingMap(true);
    // Has to be set before leave runs, since needsLoadingScreen reads it.
    session.isBlackHoleMapChange = MapTypeUtil::isBlackHoleMapType(packet.map_id, current->getSceneId());
    changeMapFlyAnimation({packet.map_id, {packet.x, packet.y}, current->checkMapIsSameResource(packet.map_id)},
                          packet.fly_kind == FLY_KIND_ALWAYS);
}

void MapChanger::changeMapFlyAnimation(const Destination& to, bool mustFly) {
    SceneModel& model = getModel();
    // The old ids are read before leave can change the model, although the event is fired last.
    const Event::StartChangeFlyMap change{model.getOldSceneId(), model.getOldMapType(), to.mapId,
                                          SceneModel::getMapTypeById(to.mapId)};
    const auto player = SceneController::getMainPlayerSo();
    // Without a player object even a forced flight goes straight to leave.
    if (player && (mustFly || checkNeedFlyMayAnimation(to.mapId))) {
        // A granted flight is used up by one fly-up.
        model.resetNeedChangeMapFly();
        player->doChangeMapFlyUp({this, [this, to] { leave(to); }});
        if (!to.keepsMap) preloadBlocksNear(to.mapId, to.point);
    } else {
        leave(to);
    }
    fireGlobalEvent(change);
}

void MapChanger::leave(const Destination& to) {
    const bool showsLoading = needsLoadingScreen(to.mapId);
    getModel().setIsChangeMapLoading(showsLoading);
    GameData::get().preChangeMapIsLoading = showsLoading;
    if (showsLoading && !game().ui().isOpened<LoadingView>()) {
        game().ui().open(viewName<LoadingView>(), {}, {GameConsts::LoadingType::ChangeMap});
    }
    // A flag that is already set stays set, so a second change that needs no loading screen still
    // closes the one opened by the first.
    _hasOpenedLoading |= showsLoading;

    getModel().leaveScene(false, to.keepsMap);
    if (to.mapId != SOUND_KEEPING_MAP) game().audio().stopAllEffects();
    // If another change comes before the timer fires, only the newer destination is entered.
    _pendingEntry.dropCallbacks();
    game().timerManager().delayToTime({_pendingEntry, [this, to] { enter(to); }}, ENTRY_DELAY);
}

void MapChanger::enter(const Destination& to) {
    if (_hasOpenedLoading) {
        LoadingController::get().setLoadingPercent(LOADING_BAR_STEPS, LOADING_BAR_STEPS, true, LOADING_BAR_RATE);
    }
    getModel().enterScene(to.mapId, to.point, {this, &MapChanger::finish});
    game().audio().playMapMusic(to.mapId);
}

void MapChanger::finish() {
    // Reading the flag also clears it, so the view is closed once and the next change starts
    // afresh.
    if (std::exchange(_hasOpenedLoading, false)) game().ui().close<LoadingView>();
    GameData::get().setIsChangingMap(false);
    checkMapChangeCloseUI();
}

void MapChanger::onSCMapLeaveError(const SC_MAP_LEAVE_ERROR& packet) {
    // Any code but zero makes the exit usable again in the model; only a level that is too low
    // also brings up a message.
    if (packet.error_code != 0) getModel().resetExitState(packet.exit_id);
    if (packet.error_code == EXIT_LEVEL_TOO_LOW) TipController::get().showMsgOnNode(lang(text::ExitLevelTooLow));
}

void MapChanger::onSCMapFlymap(const SC_MAP_FLYMAP& packet) {
    if (packet.result == FLIGHT_GRANTED) {
        // checkNeedFlyMayAnimation reads this at the next SC_MAP_LEAVE, so the grant must arrive
        // before that packet to count.
        getModel().setNeedChangeMapFly();
        fireGlobalEvent(Event::UseFlyShoes{engine::Vec2{packet.x, packet.y}});
    }
    // The mini map closes whether or not the flight was granted.
    game().ui().close<MiniMapView>();
}

void MapChanger::onSCMapReturn(const SC_MAP_RETURN& packet) {
    getModel().setReturnCityCd(packet.cooldown);
}
