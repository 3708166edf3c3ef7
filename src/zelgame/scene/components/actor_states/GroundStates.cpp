/*
 * Handles the everyday states of an actor on the ground. Each hands its movement to the mover, and
 * its onCreateRo picks the looping action by mount and, when standing or walking, by weapon. Idle
 * stops the mover and, for the main player, counts quiet time towards a stand event and
 * auto-battle. Move and Rush pass the caller's callback to the mover, so completion comes from
 * there and not from an update here.
 */
#include "zelgame/scene/components/actor_states/GroundStates.h"

#include <cmath>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "params/actors.h"
#include "platform/base/Clock.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"

namespace {

constexpr double AREA_WAR_AUTO_BATTLE_TIME = 30;
/// A store reviewer is left in peace for longer.
constexpr int REVIEW_PATIENCE = 10;

// Actors without a PlayerVo are never unarmed, so they keep the ordinary stand and move actions.
bool isUnarmed(const ActorSo& so) {
    const auto player = so.getVo().as<PlayerVo>();
    return player && player->getWeapon() == 0;
}

bool isRiding(const ActorSo& so) {
    return so.getIsRideUp() || so.isRobotType();
}

}  // namespace

void IdleState::onEnter(const ActorStateArgs&) {
    showIfInView();
    // Also ends a dash that RushState left running when it handed over to this state.
    _so.moveControl().stop();
    _idleTime = 0;
    _hasFiredStandEvent = false;
}

void IdleState::onUpdate(double dt) {
    if (!_so.isMainPlayerType()) return;
    _idleTime += dt;
    const int patience = GameData::get().isExamineCreateView() ? REVIEW_PATIENCE : 1;
    const double quietTime = std::floor(game().clock().unixSeconds()) - static_cast<double>(game().preUIClickTime());
    // Both the time in this state and the time since the last UI click must exceed the limit. With
    // a limit of 30, an idle time of 30.5, a clock of 1000.9 and a last click at 970, the quiet
    // time is 1000 - 970 = 30, which is not yet enough. Under the longer patience the same limit
    // becomes 300.
    const auto isLeftAloneFor = [&](int seconds) {
        return _idleTime > seconds * patience && quietTime > seconds * patience;
    };

    if (!_hasFiredStandEvent && isLeftAloneFor(ConfigManager::getSystemParam(param::StandEventTime))) {
        // Fires once per entry: the resets of _idleTime below do not clear this flag.
        _hasFiredStandEvent = true;
        fireGlobalEvent(Event::MainPlayerStand30S{});
    }
    if (isLeftAloneFor(ConfigManager::getSystemParam(param::IdleAutoBattleTime))) {
        // Patience scales the level too, so a required level of 50 becomes 500 in that mode.
        const int level = ConfigManager::getSystemParam(param::IdleAutoBattleLevel) * patience;
        if (MainPlayData::get().level >= level) autoTodoHandler();
        // Reset even when the level is too low or the handler declines, so the next attempt waits
        // for a full interval and not just for the next update.
        _idleTime = 0;
    }
    // Here neither UI clicks nor patience count. The timer is shared with the check above, so
    // whichever fires first restarts the wait for both.
    if (_idleTime > AREA_WAR_AUTO_BATTLE_TIME && MapTypeUtil::isInAreaWarMap()) {
        OnHookController::get().startOnHook();
        _idleTime = 0;
    }
}

void IdleState::onCreateRo() {
    if (!_so.getRideIsChanging()) _so.playBodyPartStateAnimation(getActionId(), true);
}

// The order matters: a flying mount keeps its moving action even at rest, and riding outranks
// being unarmed, since the weapon stances are for actors on foot.
Actions IdleState::getActionId() const {
    if (_so.isPlayerType() && _so.isFlyHorse()) return Actions::RideMove;
    if (isRiding(_so)) return Actions::RideStand;
    if (isUnarmed(_so)) return Actions::Stand2;
    return _so.isFlyPet() ? Actions::Move : Actions::Stand;
}

void IdleState::autoTodoHandler() {
    // A follower stands idle beside his leader: the follow leads him, and a fight would be refused again at every
    // pause.
    if (TeamController::get().getSceneFollowState()) return;
    // The idle check guards against the actor having left this state, for instance through a
    // listener of the stand event fired earlier in the same update.
    if (_so.isIdleState() && !MapTypeUtil::isInMainCity()) OnHookController::get().startHookByCondition();
}

void MoveState::onEnter(const ActorStateArgs& args) {
    const auto& move = std::get<MoveArgs>(args);
    showIfInView();
    _so.moveControl().moveTo({.moveType = move.moveType,
                              .target = move.point,
                              .speed = move.speed,
                              .onComplete = move.onComplete,
                              .sync = true});
}

void MoveState::onLeave(States next) {
    // These three states give the mover a new order on entry, so the old path is left for them to
    // replace.
    if (next != States::Move && next != States::Rush && next != States::Jump) _so.moveControl().stop();
}

void MoveState::onCreateRo() {
    const Actions onFoot = isUnarmed(_so) ? Actions::Move2 : Actions::Move;
    _so.playBodyPartStateAnimation(isRiding(_so) ? Actions::RideMove : onFoot, true);
}

void RushState::onEnter(const ActorStateArgs& args) {
    const auto& rush = std::get<PointArgs>(args);
    showIfInView();
    _so.moveControl().moveTo({.moveType = MoveType::FastMove,
                              .target = rush.point,
                              .speed = BattleConsts::ROLE_FAST_MOVE_SPEED,
                              .onComplete = rush.onComplete,
                              .sync = true});
}

void RushState::onLeave(States next) {
    // Else the body would dash on, and at the end its path would take another player, whom any order moves, on walking.
    if (next == States::Died) _so.moveControl().stop();
}

void RushState::onCreateRo() {
    _so.playBodyPartStateAnimation(isRiding(_so) ? Actions::RideMove : Actions::Move, true);
}

void FakeAnimationState::onEnter(const ActorStateArgs& args) {
    // Kept in a member because onCreateRo gets no arguments, yet needs the action, the loop flag
    // or both.
    _animation = std::get<FakeAnimationArgs>(args);
    showIfInView();
}

void FakeAnimationState::onCreateRo() {
    // A looping action gets no end callback and lasts until another state is requested; a single
    // one returns the actor to idle when it has played.
    const Callback<> onEnd = _animation.loop ? Callback<>() : Callback<>(this, [this] { _so.doIdle(); });
    _so.playBodyPartStateAnimation(_animation.action, _animation.loop, onEnd, true);
}
