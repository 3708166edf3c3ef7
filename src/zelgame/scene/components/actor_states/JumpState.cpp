#include "zelgame/scene/components/actor_states/JumpState.h"

#include <algorithm>

#include "core/utils/Math.h"
#include "zelgame/scene/components/HeightCurve.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

namespace {

struct JumpStyle {
    MoveType moveType;
    double speed;
    double height;
    /// How the curve bends before it is fitted between its limits, in pixels a square second.
    double bend;
};

constexpr JumpStyle FIRST_JUMP{MoveType::Jump, StateConsts::JumpSpeed, StateConsts::JumpHeight, 700};
constexpr JumpStyle DOUBLE_JUMP{MoveType::DoubleJump, StateConsts::JumpSpeed - 150, StateConsts::JumpHeight2, 800};

constexpr double HIGHEST_CURVE_MIDDLE = 130;
/// The share of a jump's time that a start in the air may take off its curve.
constexpr double LONGEST_CURVE_CUT = 0.3;
constexpr double LANDING_HEIGHT = 1;

}  // namespace

void JumpState::onEnter(const ActorStateArgs& args) {
    const auto& jump = std::get<JumpArgs>(args);
    showIfInView();
    _completeCallback = jump.onComplete;
    _secondJump = jump.secondJump;
    _startHeight = _height = _so.getBodyJumpingHeight();
    const double distance = Math::distance(_so.getPosition(), jump.targetPoint);
    _isComplete = distance == 0;
    if (_isComplete) return _completeCallback.take()();

    const JumpStyle& style = _secondJump ? DOUBLE_JUMP : FIRST_JUMP;
    _jumpTime = std::max(distance / style.speed, StateConsts::MinJumpTime);
    _accuTime = 0;
    _so.setCurJumpTime(_jumpTime);
    _so.moveControl().moveTo(
        {.moveType = style.moveType, .target = jump.targetPoint, .speed = distance / _jumpTime, .sync = true});
    initJumpHeightData();
    _so.getStates().jumpStart.emit(args);
}

void JumpState::onLeave(States) {
    // Else a body that falls in the air would glide on to the landing, reporting steps as it went.
    if (!_isComplete) _so.moveControl().stop();
}

void JumpState::onUpdate(double dt) {
    if (_isComplete) return;
    const auto ro = _so.getRo();
    const double progress = _accuTime / _jumpTime;
    const bool goesOn = ro ? progress < 0.5 || _height > LANDING_HEIGHT : progress < 1;
    if (!goesOn) return land();

    _height = heightNow();
    _accuTime += dt;
    if (ro) ro->setHeight(_height);
    _so.updateMoveSceneEffect();
}

void JumpState::onCreateRo() {
    _so.playBodyPartStateAnimation(Actions::Jump1, true);
}

bool JumpState::canChangeTo(States next) {
    return _isComplete || interruptsLeap(next) || (next == States::Jump && !_secondJump);
}

void JumpState::initJumpHeightData() {
    const JumpStyle& style = _secondJump ? DOUBLE_JUMP : FIRST_JUMP;
    _curveTime = _jumpTime * (1 - LONGEST_CURVE_CUT * std::min(_startHeight / style.height, 1.0));
    _rise = -style.bend * _curveTime * _curveTime / 4;
    const double middle = _startHeight + _rise;
    if (middle < style.height) {
        _rise = style.height - _startHeight / 2;
    } else if (middle > HIGHEST_CURVE_MIDDLE) {
        _rise = HIGHEST_CURVE_MIDDLE - _startHeight / 2;
    }
}

double JumpState::heightNow() const {
    // From too high a start the curve would never come down, so the body just sinks.
    if (_rise <= 0) return _startHeight * (1 - _accuTime / _jumpTime);
    return _startHeight + HeightCurve::parabola(_rise, HeightCurve::quickRise(_accuTime / _curveTime));
}

void JumpState::land() {
    if (const auto ro = _so.getRo()) ro->setHeight(0);
    _secondJump = false;
    _so.getStates().jumpComplete.emit();
    _isComplete = true;
    if (const Callback<> onComplete = _completeCallback.take()) {
        onComplete();
        _so.updateMoveSceneEffect(MoveType::JumpPoint);
    }
}
