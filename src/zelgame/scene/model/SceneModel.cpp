/*
 * Runs the life of a scene: entering, filling, leaving and resetting it. enterScene leaves the old
 * scene, replaces the scene info and grid, places the main player and then runs a fixed row of
 * steps that ends with the completion callbacks. The steps belong to _entrySteps, and leaveScene
 * drops them, so an entry can be broken off between any two. Two flags follow the entry: one holds
 * back the player's walk until the server knows of it, the other tells whether listeners have
 * heard of the map change. Map lookups and two timed states, the return cooldown and the poison
 * circle, are kept here too.
 */
#include "zelgame/scene/model/SceneModel.h"

#include <utility>

#include <fmt/core.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/model/vo/PlacedVos.h"
#include "zelgame/scene/utils/FindPathUtil.h"

namespace {

// Copies the main pet's data into the form that addPet takes. It is a snapshot: later changes in
// MainPetData do not reach it.
MapPetRecord toMapRecord(const MainPetData& pet) {
    return {
        .id = pet.id,
        .pos_x = pet.pos_x,
        .pos_y = pet.pos_y,
        .speed = pet.speed,
        .hp = pet.hp,
        .max_hp = pet.max_hp,
        .shield = pet.shield,
        .shield_max = pet.shield_max,
        .camp = pet.camp,
        .pet_tid = pet.pet_tid,
        .pet_name = pet.pet_name,
        .player_id = pet.player_id,
        .player_name = pet.player_name,
        .level = pet.level,
        .fight = pet.fight,
        .color = pet.color,
        .dress = pet.dress,
        .weapon = pet.weapon,
        .ride = pet.ride,
        .wing = pet.wing,
        .reincarnation = pet.reincarnation,
        .awaken_lv = pet.awaken_lv,
        .god_step = pet.god_step,
        .guild_id = pet.guild_id,
    };
}

}  // namespace

SceneModel::SceneModel() {
    game().timer().setTimer(0, {this, &SceneModel::update});
}

void SceneModel::update() {
    updateAoiPositions();
    // The circle needs the player's position anew on each update; either of the two may be
    // missing.
    if (_poisonCircle && _mainPlayer) _poisonCircle->refreshMainPlayerPos(_mainPlayer->getPosition());
}

void SceneModel::enterScene(int sceneId, engine::Vec2 position, Callback<> onComplete) {
    // Tells listeners to keep the map if the next scene is drawn from the same resource.
    if (hasGrid()) leaveScene(false, _sceneInfo && _sceneInfo->checkMapIsSameResource(sceneId));
    // leaveScene does not clear this list. The callback of an entry that was broken off therefore
    // still runs, together with the new one, when the next entry completes.
    _entryCompletions.push_back(std::move(onComplete));
    forgetSightings();
    // From here sendMapPlayermove holds walks back, until reportEntry sets the flag again. A walk
    // held for the last map must not be replayed in this one.
    _isEntryReported = false;
    _heldWalk.reset();

    // An entry left again before its change was announced, for a second entry into the same map on its heels, is
    // passed over: listeners hear of the change from the map they last heard of.
    const bool passesOver = !_isEntryAnnounced && _oldSceneId == sceneId;
    // Say map 10 was announced, then 20 was entered, left early and entered again. _oldSceneId is
    // already 20, so 10 is taken and listeners hear of 10 to 20, not 20 to 20.
    const int oldSceneId = passesOver ? _announcedSceneId : _oldSceneId;
    const int oldMapType = passesOver ? _announcedMapType : _oldMapType;
    _isEntryAnnounced = false;
    replaceSceneInfo(sceneId, position);
    // Overwritten only now, after the values for the announcement were read above.
    _oldSceneId = sceneId;
    _oldMapType = getCurMapType();
    FindPathUtil::initMap(*_sceneInfo);
    const auto map = _sceneInfo->getMapConfig();
    initAoiManager(map->width, map->height);

    // A listener may leave the scene again at any point.
    const Lifetime entry(_entrySteps);
    guarded([&] { dispatchEvent(SceneEvent::EnterScene{sceneId}); });
    guarded([&] { initMainPlayer(); });
    // Leaving drops the callbacks of _entrySteps, which ends this entry. Without the check, the
    // steps of a scene already left would start.
    if (entry.isAlive()) runEntrySteps(oldSceneId, oldMapType);
}

// The map data is released only if the new scene uses another resource. The check must come first,
// because emplace destroys the old info.
void SceneModel::replaceSceneInfo(int sceneId, engine::Vec2 enterPos) {
    if (_sceneInfo && !_sceneInfo->checkMapIsSameResource(sceneId)) _sceneInfo->releaseMapData();
    _sceneInfo.emplace(sceneId).setEnterPos(enterPos);
}

// The order matters: the server hears of the entry first, the map is filled next, and the change
// is announced once its objects are there. During map loading the steps are spread over time, at 1
// to 7 times ENTRY_STEP_INTERVAL; otherwise they run at once, each guarded so that a failure does
// not stop the next.
void SceneModel::runEntrySteps(int oldSceneId, int oldMapType) {
    const TimerManager::Call steps[] = {
        {_entrySteps, [this] { reportEntry(); }},
        {_entrySteps, [this] { initNPC(); }},
        {_entrySteps, [this] { initExit(); }},
        {_entrySteps, [this] { initJumpPoint(); }},
        {_entrySteps, [this] { initSceneEffects(); }},
        {_entrySteps, [=, this] { announceMapChange(oldSceneId, oldMapType); }},
        {_entrySteps, [this] { completeEntry(); }},
    };
    // Read once, so that a step which changes the flag cannot split the row between the two ways.
    const bool isSpread = _isChangeMapLoading;
    int number = 0;
    for (const TimerManager::Call& step : steps) {
        if (isSpread) {
            game().timerManager().delayToTime(step, ENTRY_STEP_INTERVAL * ++number);
        } else {
            guarded([&] { step(0); });
        }
    }
}

void SceneModel::reportEntry() {
    // The server has to hear of the entry whatever becomes of the pet.
    guarded([this] {
        initMainPet();
        fireGlobalEvent(Event::ResetOnHookData{});
    });
    SceneController::sendMapEnter();
    // Set before the held walk is replayed; otherwise sendMapPlayermove would just hold it again.
    _isEntryReported = true;
    if (const auto walk = std::exchange(_heldWalk, {}))
        SceneController::sendMapPlayermove(walk->moveType, walk->points, walk->targetId);
}

void SceneModel::announceMapChange(int oldSceneId, int oldMapType) {
    const int sceneId = getCurSceneId();
    // Stored before the events go out, so a listener that enters another map at once finds this
    // one recorded as announced.
    _announcedSceneId = sceneId;
    _announcedMapType = getCurMapType();
    _isEntryAnnounced = true;
    fireGlobalEvent(Event::MapChange{oldSceneId, oldMapType, sceneId, getCurMapType()});
    fireGlobalEvent(Event::MapChangeEnd{oldSceneId, sceneId});
}

void SceneModel::completeEntry() {
    _isChangeMapLoading = false;
    // The list is emptied before the callbacks run, so one that starts a new entry adds to a fresh
    // list and not to the one being walked through.
    for (const Callback<>& completion : std::exchange(_entryCompletions, {})) guarded(completion);
}

void SceneModel::leaveScene(bool relogin, bool keepMap) {
    // Comes first, so that no waiting step puts objects into a scene that is being emptied.
    _entrySteps.dropCallbacks();
    clearPoisonCircle();
    destroyAllObjects();
    guarded([&] { dispatchEvent(SceneEvent::LeaveScene{relogin, keepMap}); });
    initObjectTable();
}

// Unlike leaveScene, this also forgets the completion callbacks, so they will not run with a later
// entry.
void SceneModel::clearEnterSceneStepTimer() {
    _entrySteps.dropCallbacks();
    _entryCompletions.clear();
}

// Moves the player's data and the scene info to another scene without the entry steps or events of
// enterScene. The old ids are taken before the info is replaced.
bool SceneModel::checkSpecialLeave(int sceneId, engine::Vec2 position) {
    _oldSceneId = getCurSceneId();
    _oldMapType = getCurMapType();
    MainPlayData& player = MainPlayData::get();
    player.mapId = sceneId;
    player.pos_x = toInt(position.x);
    player.pos_y = toInt(position.y);
    replaceSceneInfo(sceneId, position);
    return true;
}

void SceneModel::reset() {
    clearEnterSceneStepTimer();
    leaveScene();
    guarded([this] { dispatchEvent(SceneEvent::ResetScene{}); });
    if (_sceneInfo) _sceneInfo->releaseMapData();
    _sceneInfo.reset();
    FindPathUtil::clearMap();
    if (_mainPlayer) std::exchange(_mainPlayer, {})->destroy();
    _oldSceneId = 0;
    _oldMapType = 0;
    _announcedSceneId = 0;
    _announcedMapType = 0;
    // Both flags go back to rest: no entry is waiting to be announced, so the next one is not
    // taken for a repeat, and no walk is held.
    _isEntryAnnounced = true;
    _isEntryReported = true;
    _heldWalk.reset();
    _needChangeMapFly = false;
    forgetSightings();
}

void SceneModel::initMainPlayer() {
    if (!_mainPlayer || !_sceneInfo) return;
    _mainPlayer->setPosition(_sceneInfo->getEnterPos());
    registerMainPlayer();
}

void SceneModel::initMainPet() {
    const MainPetData& pet = MainPetData::get();
    // The former pet goes before the present one comes, each with its own event. Either id may
    // stand for no pet, and that half is then skipped.
    if (!isNoId(pet.pre_id)) {
        removePet(pet.pre_id);
        fireGlobalEvent(Event::MainPetRemove{});
    }
    if (!isNoId(pet.id)) {
        addPet(toMapRecord(pet));
        fireGlobalEvent(Event::MainPetCreate{});
    }
}

// Makes a record for each configured entry, files it and announces it. When objects is given, it
// is also stored there by id, where a repeated id replaces the earlier record.
template <class Arrival, class Vo, class Entry>
void SceneModel::place(const std::vector<Entry>& entries, Objects<Vo, int>* objects) {
    for (const Entry& entry : entries) {
        // Asked again for each entry, because a listener to the arrival may have left the scene.
        if (!hasGrid()) return;
        const auto vo = makeShared<Vo>(entry, _sceneInfo->getGridOffsetY());
        fileByHandle(vo);
        if (objects) (*objects)[entry.id] = vo;
        dispatchEvent(Arrival{{vo}});
    }
}

void SceneModel::initNPC() {
    place<SceneEvent::InitNPC>(getSceneInfo()->getSceneConfig()->npc_list, &_objects.npc);
}

void SceneModel::initExit() {
    place<SceneEvent::InitExit>(getSceneInfo()->getSceneConfig()->exits, &_objects.exits);
}

void SceneModel::initJumpPoint() {
    place<SceneEvent::InitJumpPoint>(getSceneInfo()->getSceneConfig()->jump, &_objects.jumpPoints);
}

void SceneModel::initSceneEffects() {
    // With nullptr for the table the record type cannot be deduced, so it is named. Effects are
    // filed by handle alone.
    place<SceneEvent::InitSceneEffect, SceneEffectVo>(getSceneInfo()->getSceneConfig()->effect, nullptr);
}

// Callers use the row without a null check, so they count on fail not returning.
Ptr<const SceneRow> SceneModel::getMapConfig(int sceneId) {
    const auto row = ConfigManager::getScene(sceneId);
    if (!row) fail(fmt::format("map config is nil!-->{}", sceneId));
    return row;
}

int SceneModel::getMapTypeById(int sceneId) {
    return getMapConfig(sceneId)->type;
}

Ptr<const SceneNpc> SceneModel::getNpcConfig(int sceneId, int npcId) {
    const auto npc = ConfigManager::findSceneNpc(*getMapConfig(sceneId), npcId);
    if (!npc) fail(fmt::format("error! nofound npcId={}, in mapId={} map config", npcId, sceneId));
    return npc;
}

bool SceneModel::getMapCanUseFlyShose(int sceneId) {
    return getMapConfig(sceneId)->is_shoes != 0;
}

// The minimum itself is enough: level 30 may enter a map with min_level 30.
bool SceneModel::getMapLevEnough(int sceneId) {
    return MainPlayData::get().level >= getMapConfig(sceneId)->min_level;
}

// The end time is stored, not the time left, so nothing has to count down. The result is negative
// once the cooldown is over.
std::int64_t SceneModel::getReturnCityCd() const {
    return _returnCityCd - GameData::getDeviceTime();
}

void SceneModel::setReturnCityCd(int seconds) {
    _returnCityCd = GameData::getDeviceTime() + seconds;
}

void SceneModel::refreshPoisonCircleData(const PoisonCircleData& data) {
    if (!_poisonCircle) _poisonCircle.emplace();
    // The data is taken in before either event, so listeners to both read the new state.
    _poisonCircle->parseServerData(data);
    dispatchEvent(SceneEvent::PoisonCircleRefresh{});
    fireGlobalEvent(Event::PoisonCircleRefresh{});
}
