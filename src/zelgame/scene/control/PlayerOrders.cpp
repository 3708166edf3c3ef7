/*
 * Turns orders from the player and from other systems into actions of the main player. Joystick
 * steering and walks to an NPC both end in mainPlayerMoveTo, which refuses a move with a tip,
 * queues it, or hands it to the scene view. Jumps, attacks and gathering go to the view after
 * checks of their own. Callbacks for the end of a move or of the flight into a map are tied to
 * _orders. Without a scene view or a main player most orders do nothing.
 */
#include "zelgame/scene/control/PlayerOrders.h"

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "core/utils/Math.h"
#include "platform/base/Log.h"
#include "texts/common.h"
#include "texts/scene_control.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/scene_objects/MainPlayerAppearance.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/scene_objects/NpcSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/scene/utils/CommandQueueUtil.h"
#include "zelgame/scene/utils/FindPathUtil.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

void tellRefusal(const std::string& reason) {
    TipController::get().showMsgOnNode(reason);
}

// Asked by both the joystick and mainPlayerMoveTo, so that the two agree on when the player cannot
// walk.
bool isHeldInPlace(const MainPlayerSo& player) {
    return player.isDizzyState() || player.isForbidMove();
}

// To be called only when isHeldInPlace is true, as whatever is not a ban is reported as dizziness.
// If both hold, the ban is named.
void tellWhyHeld(const MainPlayerSo& player) {
    tellRefusal(player.isForbidMove() ? lang(text::MovingForbidden) : lang(text::NoMovingWhileDizzy));
}

/// An escort cannot jump from one stretch of ground to another.
bool isBeyondEscort(engine::Vec2 point) {
    // Reads the point on the current map's grid, so the caller must first make sure that the move
    // stays on this map. A missing scene or position counts as within reach.
    const auto scene = SceneQueries::getSceneInfo();
    const auto position = SceneQueries::getMainPlayerPosition();
    return scene && position && ConvoyController::get().isInConvoying() &&
           scene->getGridGroup(scene->getGridByPixel(*position)) != scene->getGridGroup(scene->getGridByPixel(point));
}

bool isFlightAllowed(int mapId, engine::Vec2 point, bool isFlyGranted) {
    // A flight from outside the boss maps to one of them skips the usual check. A map id of 0 is
    // left out, since it names the current map and not a target to look up.
    if (mapId != 0 && MapTypeUtil::isTargetInBoss(mapId) && !MapTypeUtil::isInBoss()) return true;
    return MainPlayerStateUtil::getPlayerCanFlyMap(point, mapId, true, isFlyGranted);
}

// Carries over every field of the options, so that the move is later carried out just as it was
// ordered. A new field in MoveOptions has to be added here as well.
void queueMove(int mapId, engine::Vec2 point, const MoveOptions& options) {
    CommandQueueUtil::addCommand(Command::Move{.mapId = mapId,
                                               .target = point,
                                               .onArrive = options.onArrival,
                                               .stopRadius = options.radius,
                                               .isAutoFinding = options.autoFind,
                                               .isFly = options.fly,
                                               .ignoresTeamFollow = options.ignoreTeamFollow,
                                               .flyCheck = options.isFlyGranted});
}

// Runs on arrival. The player turns only if the NPC's object is found, but the click is reported
// either way.
void greetNpc(int npcId, bool isGuide) {
    const auto npc = SceneController::get().setNpcChoosed(npcId, true);
    fireGlobalEvent(Event::NPCClicked{npcId, isGuide});
    if (const auto player = SceneQueries::getMainPlayerSo(); player && npc) player->setDirToTarget(npc);
}

}  // namespace

// False has several meanings: refused with a tip, queued for later, no player, or not started by
// the view. A caller must not take it as a sign that the move will never happen.
bool PlayerOrders::mainPlayerMoveTo(int mapId, engine::Vec2 point, MoveOptions options) {
    const auto refuse = [](const std::string& reason) {
        tellRefusal(reason);
        return false;
    };
    // Both 0 and the current map's own id mean this map. The escort's check and the queueing apply
    // only to such moves.
    const bool isOnThisMap = mapId == 0 || mapId == SceneModel::get().getCurSceneId();
    if (isOnThisMap && isBeyondEscort(point)) return refuse(lang(text::PlaceUnreachable));
    if (!options.ignoreTeamFollow && TeamController::get().getSceneFollowState()) {
        return refuse(lang(text::BusyFollowingLeader));
    }
    const auto player = SceneQueries::getMainPlayerSo();
    if (!player) return false;
    // Comes before the check for being held, so a move that the player's state puts off is queued
    // without a tip. A move to another map is not queued and goes on to that check.
    if (isOnThisMap && !player->getCanChangeToMove()) {
        queueMove(mapId, point, options);
        return false;
    }
    if (isHeldInPlace(*player)) {
        tellWhyHeld(*player);
        return false;
    }

    // The player who arrives may be another map's object.
    const Callback<> arrive{_orders, [onArrival = options.onArrival] {
                                if (const auto arrived = SceneQueries::getMainPlayerSo())
                                    arrived->setIsAutoFindingState(false);
                                // Called after the auto-finding mark is cleared, so that a further
                                // move ordered from here with autoFind keeps its own mark.
                                onArrival();
                            }};
    // The player found above came from the view, so the view exists here.
    SceneView& view = *SceneView::instance();
    // A flight that is wished for but not allowed becomes a walk to the same point, with the same
    // radius and arrival.
    const bool hasStarted = options.fly && isFlightAllowed(mapId, point, options.isFlyGranted)
                                ? view.playerFlySnapMapMove(mapId, point, arrive, options.radius)
                                : view.playerSnapMapMoveTo(mapId, point, arrive, options.radius);
    if (!hasStarted) return false;
    // Set only once the move has started, because a move that fails has no arrival to clear the
    // mark again.
    if (options.autoFind) player->setIsAutoFindingState(true);
    fireGlobalEvent(Event::MainPlayerStartMove{});
    return true;
}

void PlayerOrders::playerRockerMove(engine::Vec2 point) {
    const auto player = SceneQueries::getMainPlayerSo();
    if (!player) return;
    if (isHeldInPlace(*player)) {
        // Reads the flag and clears it in one step. Called every frame, this shows the tip on the
        // first held frame and stays silent on the following ones.
        if (std::exchange(_tellsRockerRefusal, false)) tellWhyHeld(*player);
        return;
    }
    // The player is free again, so the next ban or dizziness is worth a new tip. This precedes the
    // check for a jump, which also ends the call.
    _tellsRockerRefusal = true;
    if (player->isJumpState()) return;

    const engine::Vec2 position = player->getPosition();
    const engine::Vec2 destination = FindPathUtil::fixRockerDestPoint(position, point);
    // The corrected point is where the player already stands, so there is no step to take; he only
    // turns towards the joystick. Equal points would give no direction to turn to.
    if (destination == position) {
        if (point != position) player->setDirState(Math::getDirectionByPoint(position, point));
        return;
    }
    // A joystick held in the attack's direction does not break the attack off.
    const auto forward = player->getForwardPoint();
    if (player->isAttackState() && forward && Math::getTargetDirIsNear(position, *forward, destination)) return;
    // Sent before the move is tried, so listeners hear of the steering even when the move is then
    // refused.
    fireGlobalEvent(Event::MainPlayerSteered{});
    mainPlayerMoveTo(0, destination);
}

void PlayerOrders::playerRockerStand() {
    if (const auto view = SceneView::instance()) view->playerRockerStand();
}

void PlayerOrders::playerGotoNpc(int mapId, int npcId, GotoNpcOptions options) {
    // The NPC must be listed for the scene even if the options bring their own point.
    auto goal = SceneQueries::getNpcPosAndRadius(mapId, npcId);
    if (!goal) return log_error("scene {} has no NPC {}", mapId, npcId);
    // Needs both coordinates: x = 120 with y = 0 keeps the listed point. A point from the options
    // has a radius of 0, so the player walks right up to it.
    if (options.x != 0 && options.y != 0) goal = TalkPoint{{options.x, options.y}};

    // The choice of the NPC, the end of auto-battle and the loss of the target come before the
    // move and stay in force even if the move is refused.
    SceneController::get().setNpcChoosed(npcId, false);
    OnHookController::get().stopOnHook();
    resetMainPlayerTargetId();
    mainPlayerMoveTo(mapId, goal->point,
                     {.onArrival = {_orders, [npcId, isGuide = options.isGuide] { greetNpc(npcId, isGuide); }},
                      .radius = goal->radius,
                      .autoFind = true,
                      .fly = options.fly,
                      .isFlyGranted = options.isFlyGranted});
}

void PlayerOrders::playerDoJump() {
    const auto player = SceneQueries::getMainPlayerSo();
    if (!player) return;
    if (player->isForbidJump()) return tellRefusal(lang(text::PlaceUnreachable));
    // Standing on an invalid point ends the order without a tip, unlike the ban before it and the
    // team following after it.
    if (!FindPathUtil::isDestPointValid(player->getPosition())) return;
    if (TeamController::get().getSceneFollowState()) return tellRefusal(lang(text::BusyFollowingLeader));
    if (!player->getIsJumpingIntoSwim()) playerJumpTo(MainPlayerStateUtil::getPlayerJumpPointByDir());
}

// Without a view the jump is dropped together with onLanded, so a caller cannot count on being
// called back.
void PlayerOrders::playerJumpTo(engine::Vec2 point, Callback<> onLanded) {
    if (const auto view = SceneView::instance()) view->playerJumTo(point, std::move(onLanded));
}

void PlayerOrders::playerRideChange(bool up) {
    if (const auto view = SceneView::instance()) view->playerRideChange(up);
}

// The type matters only on the way up. Without a player onComplete is not run.
void PlayerOrders::playerChangeMapFly(bool up, Callback<> onComplete, ChangeMapFlyType flyType) {
    const auto player = SceneQueries::getMainPlayerSo();
    if (!player) return;
    if (up) return player->doChangeMapFlyUp(std::move(onComplete), flyType);
    player->doChangeMapFlyDown(std::move(onComplete));
}

void PlayerOrders::playerFlyIntoMap(Callback<> onComplete) {
    const auto player = SceneQueries::getMainPlayerSo();
    if (!player) return;
    player->doFlyIntoMap({_orders, [onComplete] {
                              // Cleared before onComplete runs, so that commands queued by
                              // onComplete are kept.
                              CommandQueueUtil::clearCommand();
                              onComplete();
                          }});
}

void PlayerOrders::playerTryAttack(int skillId, bool showTip) {
    if (MapTypeUtil::isInPeakCompetitionPrepare()) return tellRefusal(lang(text::NoSkillsInPreparation));
    // Without a target the id is empty, and the view is still asked to attack.
    if (const auto view = SceneView::instance())
        view->playerAttack(skillId, SceneQueries::getMainPlayerTargetId(), showTip);
}

void PlayerOrders::playerClickAttack(const std::string& targetId) {
    // No current skill means no attack, and no tip either.
    if (const auto skillId = MainPlayerStateUtil::getPlayerCurSkillId())
        SceneView::instance()->playerAttack(*skillId, targetId);
}

void PlayerOrders::playerGather(const std::string& targetId) {
    if (const auto view = SceneView::instance()) view->playerGather(targetId);
}

void PlayerOrders::playerGatherTask(int monsterConfigId) {
    // An empty id means that nothing to gather was found for this monster.
    if (const std::string id = TargetController::getGatherTarget(monsterConfigId); !id.empty()) playerGather(id);
}

void PlayerOrders::playerChangeTarget(bool showTip) {
    const auto next = TargetController::get().getTabTarget({ObjectType::Monster, ObjectType::Player, ObjectType::Pet});
    // If there is no next target, the old one is kept.
    if (next) setMainPlayerTargetId(next->getId());
    // Asks for the target's object after the change, so an old target that is still there also
    // prevents the tip.
    if (showTip && !SceneQueries::getMainPlayerTarget()) tellRefusal(lang(text::NoTargetNearby));
}

void PlayerOrders::setMainPlayerTargetId(const std::string& id) {
    // An empty id clears the target, which is how resetMainPlayerTargetId uses it.
    if (const auto player = SceneQueries::getMainPlayerSo()) player->setTargetID(id);
}

void PlayerOrders::doMainPlayerRelive(engine::Vec2 point) {
    if (const auto player = SceneQueries::getMainPlayerVo()) playerRelive(player->getId(), point);
}

void PlayerOrders::playerRelive(const std::string& playerId, engine::Vec2 point) {
    const auto view = SceneView::instance();
    // Looked up in the view at the time of the call, which lets a delayed relive pass quietly if
    // the player has gone.
    const auto player = view ? view->getPlayer(playerId) : nullptr;
    if (!player) return;
    player->doRelive();
    // The model's point is set first and the object brought to it afterwards, as in other forced
    // placings.
    player->getVo()->setPosition(point);
    player->updatePos();
}

void PlayerOrders::setMainPlayerDir(Directions direction) {
    if (const auto player = SceneQueries::getMainPlayerSo()) player->setDirState(direction);
}

void PlayerOrders::setMainPlayerNewName(const std::string& name) {
    // Changes the model's player, so it does not need a scene object.
    if (const auto player = SceneQueries::getMainPlayerVo()) player->setName(name);
}
