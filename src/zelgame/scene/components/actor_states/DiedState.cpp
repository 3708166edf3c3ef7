/*
 * Plays a death in steps: fall, then for non-players an optional rest on the ground and a fade,
 * then completion. Players complete as soon as the fall ends and do not fade. Without render
 * objects the completion comes at once.
 */
#include "zelgame/scene/components/actor_states/DiedState.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Numbers.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

void DiedState::onEnter(const ActorStateArgs& args) {
    _completeCallback = std::get<CompletionArgs>(args).onComplete;
    _isFading = false;
    _fadeTime = 0;
    if (_so.getRo()) {
        fall();
    } else {
        doCompleteCallback();
    }
}

void DiedState::onLeave(States) {
    dropCallbacks();
    if (_isFading) _so.refreshTransparent();
}

void DiedState::onUpdate(double dt) {
    constexpr double FADE_TIME = 0.5;
    if (!_isFading) return;
    _fadeTime += dt;
    const auto ro = _so.getRo();
    // After 0.2 s of the 0.5 s fade the figure is at 60 percent; the clamp keeps a late frame from
    // going negative.
    if (ro) ro->getNode()->setOpacity(toInt(engine::OPAQUE * std::max(1 - _fadeTime / FADE_TIME, 0.0)));
    if (!ro || _fadeTime > FADE_TIME) doCompleteCallback();
}

void DiedState::onCreateRo() {
    if (!_so.isPlayerType()) return;
    // A player that comes into view already dead falls again, but the pending completion is
    // cleared so that this fall does not report it.
    _completeCallback = {};
    fall();
}

bool DiedState::canChangeTo(States) {
    // Only other players may leave death on request; the main player and non-players are refused.
    return _so.isPlayerType() && !_so.isMainPlayerType();
}

void DiedState::fall() {
    _so.getRo()->setHeight(0);
    _so.playBodyPartStateAnimation(Actions::Die, false, {this, &DiedState::onFallen});
}

void DiedState::onFallen() {
    if (_so.isPlayerType()) return doCompleteCallback();
    const double holdTime = _so.getVo()->getDiedBodyHoldTime();
    if (holdTime <= 0) return startFadeOut();
    game().timerManager().delayToTime({this, &DiedState::startFadeOut}, holdTime);
}
