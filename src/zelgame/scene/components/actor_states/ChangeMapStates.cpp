/*
 * Plays the two halves of a map change on the actor's figure, and switches the map through the
 * completion callback in between. On departure the figure fades or shrinks, a short pause follows,
 * and finish hands the callback to a timer. On arrival it stays hidden for a delay, then appears,
 * and the callback runs directly. Both halves read isBlackHoleMapChange on entry, so the flag must
 * hold its value until the arrival has begun. restoreFigure undoes visibility, scale, height and
 * opacity whichever gate was used.
 */
#include "zelgame/scene/components/actor_states/ChangeMapStates.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/actor_states/MainPetLeave.h"
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

namespace {

// Times are in seconds. vanishTime serves the departure, arrivalDelay and appearTime the arrival.
struct GateLook {
    int effectId;
    float effectOffsetY;
    bool isInFront;
    double vanishTime;
    double arrivalDelay;
    double appearTime;
};

constexpr GateLook LIGHT_GATE{70104, 90, true, 0.5, 0.3, 0.3};
constexpr GateLook BLACK_HOLE_GATE{50021, 210, false, 0.4, 0.5, 0.6};
constexpr float LIGHT_GATE_SCALE = 1.3F;
constexpr int GATE_ACTION_TAG = 7001;

const GateLook& gateLook(bool isBlackHole) {
    return isBlackHole ? BLACK_HOLE_GATE : LIGHT_GATE;
}

/// Empty when the effect has no art.
Ptr<engine::Node> showGate(const ActorSo& so, const GateLook& look) {
    const engine::Vec2 place = so.getPosition() + engine::Vec2(0, look.effectOffsetY);
    const auto effect = SceneController::get().showSceneEffectAnimation(look.effectId, place, look.isInFront);
    return effect ? effect->getNode() : nullptr;
}

void showLightGate(const ActorSo& so) {
    if (const auto gate = showGate(so, LIGHT_GATE)) gate->setScale(LIGHT_GATE_SCALE);
}

void showBlackHole(const ActorSo& so, float startScale, double openTime, float endScale) {
    constexpr float OPEN_SCALE = 1.5F;
    constexpr double OPENING_TIME = 0.1;
    constexpr double CLOSING_TIME = 0.2;
    namespace action = engine::action;
    const auto hole = showGate(so, BLACK_HOLE_GATE);
    if (!hole) return;
    hole->setScale(startScale);
    // The hole opens in 0.1 s, stays for openTime and closes in 0.2 s: 0.6 s in all with the
    // departure's 0.3, and 0.8 s with the arrival's 0.5.
    hole->runAction(action::sequence(
        {action::scaleTo(OPENING_TIME, OPEN_SCALE), action::delay(openTime), action::scaleTo(CLOSING_TIME, endScale)}));
}

Ptr<engine::Node> figureOf(const ActorSo& so) {
    return so.getRo() ? so.getRo()->getNode() : nullptr;
}

/// `share` runs from 0 on the ground to 1 in the hole.
void liftTowardsHole(const ActorSo& so, double share) {
    // The figure must exist; callers check first.
    figureOf(so)->setPositionY(so.getPosition().y + static_cast<float>(StateConsts::BlackHoleY * share));
}

void restoreFigure(ActorSo& so) {
    so.setVisible(true);
    const auto figure = figureOf(so);
    if (!figure) return;
    // The scaling has to stop before the scale is set, or it would go on changing it in later
    // frames.
    figure->stopActionByTag(GATE_ACTION_TAG);
    figure->setScale(1);
    liftTowardsHole(so, 0);
    so.refreshTransparent();
}

}  // namespace

void ChangeMapUpState::onEnter(const ActorStateArgs& args) {
    // A departure asked for again before the last one switched the map leads to the newer map only.
    dropCallbacks();
    _finishCallback = std::get<CompletionArgs>(args).onComplete;
    _isComplete = false;
    _isBlackHole = GameData::get().isBlackHoleMapChange;
    _remainderTime = _totalTime = gateLook(_isBlackHole).vanishTime;
    if (_isBlackHole) {
        constexpr double HOLE_OPEN_TIME = 0.3;
        showBlackHole(_so, 0, HOLE_OPEN_TIME, 0);
        _so.setDirState(Directions::Up, true);
        if (const auto figure = figureOf(_so))
            figure->runAction(engine::action::scaleTo(_totalTime, 0), GATE_ACTION_TAG);
    } else {
        showLightGate(_so);
    }
    hideMainPetSoon(*this);
}

void ChangeMapUpState::onLeave(States next) {
    if (const auto figure = figureOf(_so)) figure->setOpacity(engine::OPAQUE);
    // A finished departure already has its callback under way, and another map state takes over
    // the figure itself, so neither needs restoring here.
    if (_isComplete || next == States::ChangeMapUp || next == States::ChangeMapDown) return;
    // Cut short by a death or a forced stop. The server has let the player go, so the map must still be switched.
    restoreFigure(_so);
    finish();
}

void ChangeMapUpState::onUpdate(double dt) {
    constexpr double PAUSE_AFTER_VANISHING = 0.5;
    if (_isComplete) return;
    // Runs on below zero to time the pause: the light gate fades for 0.5 s and finishes at -0.5, 1
    // s after entry, and the black hole after 0.4 + 0.5 = 0.9 s.
    _remainderTime -= dt;
    if (figureOf(_so)) vanishStep();
    if (_remainderTime > -PAUSE_AFTER_VANISHING) return;
    if (const auto figure = figureOf(_so)) figure->setOpacity(0);
    finish();
}

void ChangeMapUpState::vanishStep() {
    // Clamped so that the pause counts as fully vanished. With 0.125 of 0.5 s left the share is
    // 0.25, a quarter of full opacity or three quarters of the way up to the hole.
    const double shareLeft = std::max(_remainderTime, 0.0) / _totalTime;
    if (_isBlackHole) return liftTowardsHole(_so, 1 - shareLeft);
    figureOf(_so)->setOpacity(toInt(engine::OPAQUE * shareLeft));
    if (shareLeft == 0) _so.setVisible(false);
}

void ChangeMapUpState::finish() {
    // The map is not switched from inside the update of its own objects.
    constexpr double SWITCH_DELAY = 0.01;
    // Set before the timer fires: it stops onUpdate, lets canChangeTo agree, and keeps onLeave
    // from finishing a second time.
    _isComplete = true;
    game().timerManager().delayToTime({this, [finished = _finishCallback.take()] { finished(); }}, SWITCH_DELAY);
}

void ChangeMapDownState::onEnter(const ActorStateArgs& args) {
    const auto& arrival = std::get<ChangeMapDownArgs>(args);
    // Stays false until the arrival completes, is left, or its actor is destroyed; each of these
    // paths must set it again.
    GameData::get().mainPlayerisReady = false;
    _finishCallback = arrival.onComplete;
    _isComplete = _showedEffect = false;
    _isBlackHole = GameData::get().isBlackHoleMapChange;
    // A delay of 0.2 s with the light gate makes 0.2 + 0.3 = 0.5 s before anything shows.
    _sleepTime = arrival.delay + gateLook(_isBlackHole).arrivalDelay;
    _remainderTime = _totalTime = gateLook(_isBlackHole).appearTime;
    if (const auto figure = figureOf(_so)) figure->setOpacity(0);
    _so.setVisible(false);
}

void ChangeMapDownState::onLeave(States) {
    restoreFigure(_so);
    GameData::get().mainPlayerisReady = true;
}

void ChangeMapDownState::onUpdate(double dt) {
    if (_isComplete) return;
    _sleepTime -= dt;
    if (_sleepTime > 0) return;
    _remainderTime -= dt;
    appearStep();
    if (_remainderTime > 0) return;
    // The state is marked complete and the player ready before the callback, so a state change it
    // asks for is not refused.
    _isComplete = true;
    GameData::get().mainPlayerisReady = true;
    _finishCallback.take()();
}

void ChangeMapDownState::onActorDestroyed() {
    GameData::get().mainPlayerisReady = true;
}

void ChangeMapDownState::appearStep() {
    // The exchange lets showArrival run on the first step only. It comes before the figure check,
    // so the gate shows even without render objects.
    if (!std::exchange(_showedEffect, true)) showArrival();
    const auto figure = figureOf(_so);
    if (!figure) return;
    const double shareLeft = std::max(_remainderTime, 0.0) / _totalTime;
    if (_isBlackHole) liftTowardsHole(_so, shareLeft);
    // In the black hole the scaling does the revealing, so the figure is opaque from the first
    // step; at the light gate it fades in.
    figure->setOpacity(_isBlackHole ? engine::OPAQUE : toInt(engine::OPAQUE * (1 - shareLeft)));
}

void ChangeMapDownState::showArrival() {
    constexpr double HOLE_OPEN_TIME = 0.5;
    constexpr float HOLE_CLOSED_SCALE = 0.1F;
    _so.setVisible(true);
    if (!_isBlackHole) return showLightGate(_so);
    showBlackHole(_so, 1, HOLE_OPEN_TIME, HOLE_CLOSED_SCALE);
    _so.setDirState(Directions::Down, true);
    if (const auto figure = figureOf(_so)) {
        figure->setScale(0);
        figure->runAction(engine::action::scaleTo(_totalTime, 1), GATE_ACTION_TAG);
    }
}
