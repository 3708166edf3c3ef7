/*
 * Runs the leap between riding and walking, for which the derived state supplies the curve, the
 * fade and the finish. onEnter either starts the leap or completes at once; onUpdate then moves
 * and fades until land ends it. _isComplete steers this: it stops the updates, picks the action
 * and lets the machine change state.
 */
#include "zelgame/scene/components/mount_states/MountState.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "zelgame/scene/components/HeightCurve.h"
#include "zelgame/scene/components/MountStatesComponent.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

void MountState::onEnter(const MountArgs& args) {
    const Leap leap = planLeap();
    _isComplete = args.instant || leap.isSkipped || _states.getPreStateID() == MountStatesComponent::NO_STATE;
    _standHeight = leap.standHeight;
    _jumpHeight = leap.apex;
    _endHeight = leap.endHeight;
    _accuTime = 0;
    _completeCallback = args.onComplete;
    // Comes after the fields are set, since it reads _isComplete and, through the derived state,
    // the stand height.
    if (_so.getRo()) onCreateRo();
    if (_isComplete) _completeCallback.take()();
}

void MountState::onUpdate(double dt) {
    if (_isComplete) return;
    const double progress = _accuTime / StateConsts::JumpRideTime;
    const double height = HeightCurve::parabola(_jumpHeight, progress);
    // Both tests are needed: a dismount ends below its start, so progress may run past 1 until the
    // height has dropped to _endHeight.
    if (progress >= 1 && height <= _endHeight) return land();

    if (const auto ro = _so.getRo()) {
        fadeStep(progress);
        ro->setHeight(height);
    }
    _accuTime += dt;
}

void MountState::onCreateRo() {
    _so.playBodyPartStateAnimation(getActionId(), true);
    // A render object that appears in mid-leap needs only the action, as onUpdate and land do the
    // rest.
    if (!_isComplete) return;
    fadeStep(1);
    onShownAtRest();
    changeStateCompelete();
}

void MountState::setMountOpacity(double share) {
    const int opacity = toInt(engine::OPAQUE * std::clamp(share, 0.0, 1.0));
    for (const Parts part : {Parts::HorseBack, Parts::HorseFront, Parts::HorseStand, Parts::HorseStandFront}) {
        _so.getRo()->setPartOpacity(part, opacity);
    }
}

Actions MountState::getActionId() const {
    if (!_isComplete || _so.isJumpClassfyState()) return Actions::Jump1;
    if (_so.isDiedState()) return Actions::Die;
    return _so.isMoveState() ? getMoveActionId() : getStandActionId();
}

void MountState::land() {
    // Set first: getActionId would otherwise still answer Jump1, and canChangeTo would refuse a
    // change made by the callback.
    _isComplete = true;
    if (const auto ro = _so.getRo()) {
        ro->setHeight(0);
        fadeStep(1);
    }
    if (_so.isMoveState()) {
        _so.playBodyPartStateAnimation(getActionId(), true);
    } else {
        _so.doIdle();
    }
    onLanded();
    _completeCallback.take()();
    // The completion may have changed the mount again.
    if (_states.getCurState().get() == this) changeStateCompelete();
}
