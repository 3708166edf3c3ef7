/*
 * Joins the world to the rest of the game: global events, core hooks and buff packets arrive here
 * and go on to the scene model, the scene view or auto-battle, with hardly any state kept on the
 * way. Data changes go to the model, while hiding and team changes go straight to the view, which
 * exists only from the first game entry on. An entry runs in a fixed order, view, model,
 * auto-battle, and ends with an event in the same frame. A resumed connection raises a flag that a
 * later scene load takes down.
 */
#include "zelgame/scene/SceneController.h"

#include "core/CoreEvents.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "protocol/MapProtocol.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/PlacedVos.h"
#include "zelgame/scene/scene_objects/MainPetSo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/team/TeamEvents.h"

SceneController::SceneController() = default;
SceneController::~SceneController() = default;

void SceneController::init() {
    BaseController::init();
    game().hooks().playerTryAttack = {this, [this](int skillId) { playerTryAttack(skillId); }};
    game().hooks().playerDoJump = {this, &SceneController::playerDoJump};
}

void SceneController::addAllGlobalEventHandler() {
    followPlayerData();
    followTasks();
    // A relogin comes by the same event as a first entry; the flag decides whether the old map is
    // left first.
    addGlobalEventHandler<Event::REQUEST_FIRST_INIT_SCENE>([this](const auto& event) { enterGame(event.isRelogin); });
    addGlobalEventHandler<Event::LoadGameSceneComplete>(&SceneController::onGameSceneLoaded);
    // Only the model is reset. `_scene` stays set, so the next entry builds no second view.
    addGlobalEventHandler<Event::BackLogin>([] { getModel().reset(); });
    // Opening and closing share one handler that gets no event data, so the visibility has to be
    // worked out afresh each time.
    addGlobalEventHandler<Event::UIOpen, Event::UIClose>([this] { refreshSceneLayerVisibleByUI(); });

    addGlobalEventHandler<Event::MainPetShowEffect>([](const auto& event) {
        // Without a pet in the scene the request is dropped, not kept for later.
        if (const auto pet = getMainPetSo()) pet->showInScene(event.sleepTime);
    });
    addGlobalEventHandler<Event::MainPetHideEffect>([] {
        if (const auto pet = getMainPetSo()) pet->showOutScene();
    });
    addGlobalEventHandler<Event::MainPlayerEnterHideArea, Event::MainPlayerLeaveHideArea, Event::UpdateAreaWarScreen>(
        [this] {
            // Until the first game entry there is no view, and the event has no effect.
            if (_scene) _scene->refreshMainPlayHideArea();
        });
    addGlobalEventHandler<Event::TeamerNumChange>([this](const auto& event) {
        if (_scene) _scene->refreshTeamer(event.playerIds);
    });
}

void SceneController::followPlayerData() {
    addGlobalEventHandler<Event::PlayerData>([](const auto& event) { getModel().setMainPlayerData(event.data); });
    addGlobalEventHandler<Event::PlayerDataUpdate>(
        [](const auto& event) { getModel().updateMainPlayerPropertyList(event.list); });
    addGlobalEventHandler<Event::MainPetData>([] { getModel().initMainPet(); });
    // The pet is updated by its id like any other actor, while the main player's own list above
    // goes in without one.
    addGlobalEventHandler<Event::MainPetDataUpdate>(
        [](const auto& event) { getModel().updateActorPropertyList(event.data.id, event.kvData); });
}

// An NPC that the model does not hold is skipped and nothing is remembered, so a state that comes
// before its NPC has no effect from here.
void SceneController::followTasks() {
    addGlobalEventHandler<Event::UpdateTaskNpcState>([](const auto& event) {
        if (const auto npc = getModel().getNpc(event.npcId)) npc->setStatus(event.state);
    });
    addGlobalEventHandler<Event::SetTaskNpcHide>([](const auto& event) {
        if (const auto npc = getModel().getNpc(event.npcId)) npc->setIsVisible(false);
    });
    addGlobalEventHandler<Event::TaskNPCTalk>([](const auto& event) {
        if (const auto npc = getModel().getNpc(event.npcId)) npc->setTalk(event.msg);
    });
}

void SceneController::enterGame(bool isRelogin) {
    const MainPlayData& player = MainPlayData::get();
    if (!_scene) _scene = std::make_unique<SceneView>();
    // A relogin that finds no scene has nothing to leave and goes straight on to enter.
    if (const auto info = getSceneInfo(); info && isRelogin) {
        // The old scene's info is compared with the new map id, so this has to come before
        // `enterScene`.
        getModel().leaveScene(true, info->checkMapIsSameResource(player.mapId));
    }
    // The callback runs after the last step of the entry, so `EnterGameScene` comes later than the
    // event at the end of this method.
    getModel().enterScene(player.mapId, {player.pos_x, player.pos_y},
                          {this, [] { fireGlobalEvent(Event::EnterGameScene{}); }});
    OnHookController::get().enterScene();
    fireGlobalEvent(Event::EnterGameSceneInstantFrame{});
}

void SceneController::onGameSceneLoaded() {
    // During a drama the flag stays up and touch is left as it is; the next completed load tries
    // again.
    if (!_reconnectState || DramaController::get().isInDrama()) return;
    setSceneEnableTouch(true);
    _reconnectState = false;
}

void SceneController::disconnect() {
    // Only a player in flight is forced to idle; in other states it is left alone.
    if (const auto player = getMainPlayerSo(); player && player->isFlyState()) player->doForceIdle();
    OnHookController::get().disconnect();
    // Cleared whether or not a map change was under way, so that one cut off by the lost
    // connection does not leave the flag set.
    GameData::get().setIsChangingMap(false);
}

void SceneController::backLogin() {
    // The entry runs in timed steps; those still to come must not go on after the return to the
    // login.
    getModel().clearEnterSceneStepTimer();
    OnHookController::get().backLogin();
}

void SceneController::onInitMainPlayerBuff(const std::vector<BuffRecord>& records) {
    getModel().initMainPlayerBuff(records);
}

void SceneController::onAddMainPlayerBuff(const BuffRecord& record) {
    getModel().addMainPlayerBuff(record);
}

void SceneController::onUpdateMainPlayerBuff(const BuffRecord& record) {
    getModel().updateMainPlayerBuff(record);
}

void SceneController::onRemoveMainPlayerBuff(int buffId) {
    getModel().removeMainPlayerBuff(buffId);
}

void SceneController::onSCMapAddbuff(const SC_MAP_ADDBUFF& packet) {
    getModel().addBuff(packet.buff);
}

void SceneController::onSCMapUpdatebuff(const SC_MAP_UPDATEBUFF& packet) {
    getModel().updateBuff(packet.buff);
}

// A removal carries no buff record, so the target's id has to go along with the buff's id to tell
// whose buff ends.
void SceneController::onSCMapRemovebuff(const SC_MAP_REMOVEBUFF& packet) {
    getModel().removeBuff(packet.buff_id, packet.target_id);
}
