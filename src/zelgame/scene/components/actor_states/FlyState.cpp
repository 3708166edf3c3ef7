/*
 * Carries an actor to a point in one leap: the mover handles the ground path while onUpdate sets
 * the height and mount opacity from elapsed time. Both share _jumpTime, so the path and the arc
 * are timed to end together. For the main player the HUD is hidden on entry and shown again by
 * onLeave or when the actor is destroyed. The completion callback runs when the arc ends, or at
 * once if there is no distance to cover.
 */
#include "zelgame/scene/components/actor_states/FlyState.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UI.h"
#include "core/utils/Math.h"
#include "platform/base/Numbers.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/HeightCurve.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/actor_states/JumpState.h"
#include "zelgame/scene/components/actor_states/MainPetLeave.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

void FlyState::onEnter(const ActorStateArgs& args) {
    const auto& flight = std::get<PointArgs>(args);
    showIfInView();
    _isMainPlayer = _so.isMainPlayerType();
    _completeCallback = flight.onComplete;
    _so.updateDirection(flight.point);
    const double distance = Math::distance(_so.getPosition(), flight.point);
    _isComplete = distance == 0;
    // Returning here also keeps a zero distance from becoming a zero speed for the mover.
    if (_isComplete) return _completeCallback.take()();

    const double speed = std::max<double>(_so.getVo()->getSpeed(), 0) + StateConsts::FlySpeed;
    // A short flight is stretched to the minimum time, so the mover below gets distance /
    // _jumpTime, not the speed computed above.
    _jumpTime = std::max(distance / speed, StateConsts::MinJumpTime);
    _startHeight = _so.getBodyJumpingHeight();
    _accuTime = 0;
    fireGlobalEvent(Event::BehaviorChange{});
    _so.moveControl().moveTo(
        {.moveType = MoveType::Fly, .target = flight.point, .speed = distance / _jumpTime, .sync = true});
    if (_isMainPlayer) hideHud();
}

void FlyState::onLeave(States) {
    // A flight cut short ends where it is: a fallen body glides on no more. Before its pet was hidden, it leaves the
    // pet where the server sets it down.
    if (!_isComplete) _so.moveControl().stop();
    dropCallbacks();
    showHudAgain();
    _so.getStates().jumpComplete.emit();
    _so.setHorseOpacity(engine::OPAQUE);
    if (_isMainPlayer) SceneController::sendMapPlayermovestep(_so.getPosition(), MoveType::JumpPoint);
}

void FlyState::onUpdate(double dt) {
    if (_isComplete) return;
    // Taken before dt is added, so the first update draws progress 0 and completion comes on the
    // first update that starts with the full time already spent.
    const double progress = _accuTime / _jumpTime;
    _so.setHorseOpacity(toInt(engine::OPAQUE * mountOpacity()));
    _accuTime += dt;
    _isComplete = progress >= 1;
    if (const auto ro = _so.getRo()) {
        // The arc is added to the height the body had on entry; the last update sets 0 outright,
        // so a start in the air still ends on the ground.
        ro->setHeight(_isComplete ? 0 : _startHeight + HeightCurve::parabola(StateConsts::JumpHeight, progress));
    }
    if (!_isComplete) return;

    _completeCallback.take()();
    fireGlobalEvent(Event::BehaviorChange{});
}

void FlyState::onCreateRo() {
    _so.playBodyPartStateAnimation(Actions::Jump1, true);
}

bool FlyState::canChangeTo(States next) {
    return _isComplete || interruptsLeap(next);
}

void FlyState::hideHud() {
    if (game().ui().isOpened("MiniMapView")) game().ui().close("MiniMapView");
    game().ui().hide("HudView");
    fireGlobalEvent(Event::MAIN_PLAYER_FLY_START{});
    hideMainPetSoon(*this);
}

void FlyState::showHudAgain() {
    // The flag is false until onEnter has seen a main player, so destroying any other actor leaves
    // the HUD alone.
    if (!_isMainPlayer) return;
    if (!game().ui().isOpened("HudView")) game().ui().show("HudView");
    fireGlobalEvent(Event::MAIN_PLAYER_FLY_END{});
}

// Fades the mount out at the start and in at the end, and keeps it hidden between. With a
// _jumpTime of 2, opacity is 0.5 at time 0 and reaches 0 at 0.25; it stays 0 until 1.5, is 0.5 at
// 1.75 and 1 at 2. Comparing elapsed with remaining time keeps the two fades apart when a flight
// is shorter than both windows together.
double FlyState::mountOpacity() const {
    constexpr double FADE_WINDOW = 0.5;
    const double remaining = std::max(_jumpTime - _accuTime, 0.0);
    if (_accuTime < FADE_WINDOW && _accuTime < remaining) return std::max(0.5 - _accuTime / FADE_WINDOW, 0.0);
    if (remaining < FADE_WINDOW && _accuTime > remaining) return 1 - remaining / FADE_WINDOW;
    return 0;
}
