/*
 * Applies the server's map packets to the client's scene. Walks and flights go to the scene view
 * and are dropped while there is none, while sightings, removals and attribute changes go to the
 * scene model, and the points for auto-battle to OnHookController. Forced placings share one path:
 * the actor is stopped, its model gets the new point, and then its scene object is brought there.
 * A handler does its work at once, except for one kind of relive that waits on a timer held by
 * _delays until it fires or backLogin drops it.
 */
#include "zelgame/scene/control/MapPackets.h"

#include <vector>

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/scene_objects/MainPetSo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr double TRANSFER_EFFECT_DELAY = 0.3;
// The one kind of relive that shows the arrival effect first and waits; the other kinds take place
// at once.
constexpr int RELIVE_KIND_CARRIED = 2;
constexpr double RELIVE_EFFECT_DELAY = 0.8;
constexpr double RELIVE_DELAY = 1.1;

// Keeps the order of the points. An empty list gives an empty path, which is still handed to the
// view.
std::vector<engine::Vec2> pathOf(const std::vector<MapPoint>& points) {
    std::vector<engine::Vec2> path;
    path.reserve(points.size());
    for (const MapPoint& point : points) path.emplace_back(point.x, point.y);
    return path;
}

// Shared by the single packet and the list, so that a monster moves the same way whichever of them
// reports it.
void moveMonster(const MonsterMove& move) {
    if (const auto view = SceneView::instance())
        view->onServerMonstermove(move.mon_id, move.move_type, pathOf(move.path_list));
}

/// A walk carries its own point on from where it was, so an actor on its way stops where it is put, and the main
/// player drops the path and the orders that would take him on from there. A fallen body and the flight of a map
/// change end as they are.
void stopWhereItIsPut(ActorSo& actor) {
    // Only the stopping is skipped here; placeActor still writes the new point for such an actor.
    if (actor.isDiedState() || actor.isChangeMapFlyState()) return;
    // Compares the objects themselves. Without a main player get() is null and cannot equal the
    // actor's address, so the actor is treated like the others.
    if (const auto player = SceneController::getMainPlayerSo(); player.get() == &actor) {
        // The main player is stopped even when he is not walking, because a path or an
        // auto-finding mark may outlast the walk itself.
        player->doForceIdle();
        player->resetMovePath();
        player->setIsAutoFindingState(false);
    } else if (actor.isMoveState()) {
        actor.doIdle();
    }
}

// Answers whether the model knows the actor. An actor without a scene object still gets its new
// position and counts as placed.
bool placeActor(const std::string& id, engine::Vec2 point) {
    const auto actor = SceneController::getActorVo(id);
    if (!actor) return false;
    const auto object = SceneController::getActorSo(id);
    // The stop comes before the new point is written, so that a walk still running cannot carry
    // the old point over it.
    if (object) stopWhereItIsPut(*object);
    actor->setPosition(point);
    // Comes after setPosition, since the object is to be brought to the point that the model now
    // holds.
    if (object) object->updatePos();
    return true;
}

}  // namespace

void MapPackets::backLogin() {
    // A relive still waiting from the old session must not run in the scene of the next login.
    _delays.dropCallbacks();
}

void MapPackets::onSCMapPlayermove(const SC_MAP_PLAYERMOVE& packet) {
    if (const auto view = SceneView::instance())
        view->onServerPlayermove(packet.player_id, packet.move_type, pathOf(packet.path_list));
}

void MapPackets::onSCMapPetmove(const SC_MAP_PETMOVE& packet) {
    if (const auto view = SceneView::instance())
        view->onServerPetmove(packet.pet_id, packet.move_type, pathOf(packet.path_list));
}

void MapPackets::onSCMapMonstermove(const SC_MAP_MONSTERMOVE& packet) {
    moveMonster(packet.move);
}

void MapPackets::onSCMapMonstermovelist(const SC_MAP_MONSTERMOVELIST& packet) {
    for (const MonsterMove& move : packet.list) moveMonster(move);
}

void MapPackets::onSCMapFlytarget(const SC_MAP_FLYTARGET& packet) {
    if (const auto view = SceneView::instance()) view->playerFly(packet.player_id, {packet.x, packet.y});
}

void MapPackets::onSCMapResetplayerpos(const SC_MAP_RESETPLAYERPOS& packet) {
    // The answer is not needed: an unknown id changes nothing, and there is no effect to show.
    placeActor(packet.actor_id, {packet.x, packet.y});
}

void MapPackets::onSCMapResetpetpos(const SC_MAP_RESETPETPOS& packet) {
    const auto pet = getModel().getPet(packet.pet_id);
    if (pet) placeActor(packet.pet_id, {packet.x, packet.y});
    // A known pet of another player is finished once it is placed. The main pet goes on to the
    // steps below, and an id the model does not know goes straight to the event.
    if (pet && !pet->isMainPet()) return;
    if (const auto mainPet = SceneController::getMainPetSo(); pet && mainPet) {
        // placeActor idles a pet only while it is walking. The main pet is forced to idle whatever
        // it is doing, and then brought to its point once more.
        mainPet->doForceIdle();
        mainPet->updatePos();
    }
    fireGlobalEvent(Event::MainPetShowEffect{0});
}

void MapPackets::onSCPlayerTransfer(const SC_PLAYER_TRANSFER& packet) {
    const engine::Vec2 point{packet.x, packet.y};
    // The effect depends on the placing, so an actor the model does not know leaves no effect on
    // the empty spot.
    if (placeActor(packet.actor_id, point)) SceneController::get().showArrivalEffect(point, TRANSFER_EFFECT_DELAY);
}

void MapPackets::onSCMapPlayerRelive(const SC_MAP_PLAYER_RELIVE& packet) {
    // Copies the id and the point, because the packet is only a reference and may be gone when the
    // timer runs this.
    const auto relive = [id = packet.player_id, point = engine::Vec2{packet.x, packet.y}] {
        SceneController::get().playerRelive(id, point);
    };
    if (packet.relive_kind != RELIVE_KIND_CARRIED) return relive();
    // Checked before the effect and the timer, so an unknown player gets neither. The immediate
    // relive above does not ask the model.
    if (!getModel().getPlayer(packet.player_id)) return;
    SceneController::get().showArrivalEffect({packet.x, packet.y}, RELIVE_EFFECT_DELAY);
    // Tied to _delays, which lets backLogin cancel it. The player is looked up by id only when the
    // timer fires, so one who has left by then is not held on to.
    game().timerManager().delayToTime({_delays, relive}, RELIVE_DELAY);
}

void MapPackets::onSCMapSeeplayer(const SC_MAP_SEEPLAYER& packet) {
    getModel().addPlayer(packet.player);
}

void MapPackets::onSCMapSeeplayerlist(const SC_MAP_SEEPLAYERLIST& packet) {
    getModel().addPlayerList(packet.list);
}

void MapPackets::onSCMapRemoveplayer(const SC_MAP_REMOVEPLAYER& packet) {
    getModel().removePlayer(packet.id);
}

void MapPackets::onSCMapRemoveplayerlist(const SC_MAP_REMOVEPLAYERLIST& packet) {
    getModel().removePlayerList(packet.ids);
}

void MapPackets::onSCMapSeemonster(const SC_MAP_SEEMONSTER& packet) {
    getModel().addMonster(packet.monster);
}

void MapPackets::onSCMapSeemonsterlist(const SC_MAP_SEEMONSTERLIST& packet) {
    getModel().addMonsterList(packet.list);
}

void MapPackets::onSCMapRemovemonster(const SC_MAP_REMOVEMONSTER& packet) {
    getModel().removeMonster(packet.id);
}

void MapPackets::onSCMapRemovemonsterlist(const SC_MAP_REMOVEMONSTERLIST& packet) {
    getModel().removeMonsterList(packet.ids);
}

void MapPackets::onSCMapSeepet(const SC_MAP_SEEPET& packet) {
    getModel().addPet(packet.pet);
}

void MapPackets::onSCMapSeepetlist(const SC_MAP_SEEPETLIST& packet) {
    getModel().addPetList(packet.list);
}

void MapPackets::onSCMapRemovepet(const SC_MAP_REMOVEPET& packet) {
    getModel().removePet(packet.id);
}

void MapPackets::onSCMapRemovepetlist(const SC_MAP_REMOVEPETLIST& packet) {
    getModel().removePetList(packet.ids);
}

void MapPackets::onSCMapSeetile(const SC_MAP_SEETILE& packet) {
    getModel().addTileList(packet.list);
}

void MapPackets::onSCMapRemovetile(const SC_MAP_REMOVETILE& packet) {
    getModel().removeTileList(packet.ids);
}

void MapPackets::onSCMapSeedrop(const SC_MAP_SEEDROP& packet) {
    getModel().addDropList(packet.list);
}

void MapPackets::onSCMapDeletedrop(const SC_MAP_DELETEDROP& packet) {
    getModel().removeDropList(packet.list);
}

// This handler and the next three differ only in the type of their attribute list; the model's
// updateActorPropertyList takes each of them.
void MapPackets::onSCMapUpdateattr(const SC_MAP_UPDATEATTR& packet) {
    getModel().updateActorPropertyList(packet.actor_id, packet.attrs);
}

void MapPackets::onSCMapUpdateattrString(const SC_MAP_UPDATEATTR_STRING& packet) {
    getModel().updateActorPropertyList(packet.actor_id, packet.attrs);
}

void MapPackets::onSCMapUpdate64Attr(const SC_MAP_UPDATE64_ATTR& packet) {
    getModel().updateActorPropertyList(packet.actor_id, packet.attrs);
}

void MapPackets::onSCMapUpdateListAttr(const SC_MAP_UPDATE_LIST_ATTR& packet) {
    getModel().updateActorPropertyList(packet.actor_id, packet.attrs);
}

void MapPackets::onSCMonsterUpdateHp(const SC_MONSTER_UPDATE_HP& packet) {
    // Rewritten as two ordinary attribute changes, so that hit points take the same way through
    // the model as the other attributes.
    getModel().updateActorPropertyList(packet.actor_id,
                                       {{.type = AttributeConsts::UPDATE_HP, .value = packet.hp},
                                        {.type = AttributeConsts::UPDATE_MAX_HP, .value = packet.max_hp}});
}

void MapPackets::onSCMapMonsterchangemodel(const SC_MAP_MONSTERCHANGEMODEL& packet) {
    getModel().changeMonsterModel(packet.mon_id, packet.tid, packet.effect_id);
}

void MapPackets::onSCMapAddMonsterpoint(const SC_MAP_ADD_MONSTERPOINT& packet) {
    for (const HangPointRecord& point : packet.list) {
        // Each point is filed under its hang_id, the same key by which onSCMapRmMonsterpoint takes
        // it away.
        OnHookController::get().pushMonsterPoint(point.hang_id, {point.pos_x, point.pos_y});
    }
}

void MapPackets::onSCMapRmMonsterpoint(const SC_MAP_RM_MONSTERPOINT& packet) {
    OnHookController::get().removeMonsterPoint(packet.hang_id);
}

void MapPackets::onSCAllPlayerPos(const SC_ALL_PLAYER_POS& packet) {
    getModel().updateScenePlayerPositionData(packet.list);
}

void MapPackets::onSCInitAllBuffMonPos(const SC_INIT_ALL_BUFF_MON_POS& packet) {
    getModel().initSceneBuffPositionData(packet.list);
}

void MapPackets::onSCAllBuffMonPos(const SC_ALL_BUFF_MON_POS& packet) {
    // Both lists go over in one call, so the model sees the additions and the removals of a packet
    // together.
    getModel().updateSceneBuffPositionData(packet.added, packet.removed);
}
