#include "zelgame/scene/components/pet_states/PetLockTargetState.h"

#include "core/GameMode.h"
#include "platform/base/Random.h"
#include "zelgame/scene/components/BasePetAIComponent.h"
#include "zelgame/scene/scene_objects/BasePetSo.h"

namespace {

constexpr double REACH_WITHOUT_SKILL = 200;
/// The figures of the XP call have little time, so they hurry over shorter gaps.
constexpr double FIGURE_SHORTENING = 300;
constexpr double FLASH_SPEED = 1000;
/// Between two after-images of a rush, and two looks at a target out of reach.
constexpr double UPDATE_INTERVAL = 0.1;
constexpr int MIN_SIDE_STEP = 50;
constexpr int MAX_SIDE_STEP = 150;
/// For a target that stands on the master's own position.
constexpr engine::Vec2 DEFAULT_HEADING{1, 0};

}  // namespace

PetLockTargetState::LockType PetLockTargetState::chooseLockType(double gap, bool isFigure) {
    const double shortening = isFigure ? FIGURE_SHORTENING : 0;
    if (gap <= 0) return LockType::None;
    if (gap < MoveMaxDisOffset - shortening) return LockType::Move;
    return gap < RushMaxDisOffset - shortening ? LockType::Rush : LockType::Flash;
}

void PetLockTargetState::onEnter(const PetStateArgs& args) {
    _target = args.target;
    _skillId = args.skillId;
    _finishCallback = args.onFinish;
    _curLockType = LockType::None;
    _updateTime = 0;
    _hasDecided = _isWaiting = false;
}

void PetLockTargetState::onUpdate(double dt) {
    // An approach that a stun or the server's placing cut short is decided afresh.
    if (_curLockType != LockType::None && !_so.isMoveState() && !_so.isRushState()) {
        _curLockType = LockType::None;
        _hasDecided = false;
    }
    if (!_hasDecided && _so.getCanChangeToMove()) lockTarget();
    // A pet that has stayed where it was would otherwise wait for a target that is no more.
    if (_hasDecided && !_target && !_so.isMoveState()) return finish();
    _updateTime += dt;
    if (_updateTime < UPDATE_INTERVAL) return;
    _updateTime = 0;
    if (_curLockType == LockType::Rush && _so.isRushState()) _so.doShowGhost();
    // Its master, or the target, may have come near enough since.
    if (_isWaiting) _hasDecided = false;
}

void PetLockTargetState::lockTarget() {
    _hasDecided = true;
    if (!_target) return finish();
    const engine::Vec2 goal = _target->getPosition();
    const engine::Vec2 stopPoint = chooseStopPoint(*_target);
    const double reach = (_skillId ? getSkillReach(*_skillId) : REACH_WITHOUT_SKILL) + _target->getVolume();
    // The pet does not leave its master for a place from which it could not strike either.
    _isWaiting = goal.distance(stopPoint) > reach + _so.getVolume();
    if (_isWaiting) return;

    _curLockType = chooseLockType(goal.distance(_so.getPosition()) - reach, _so.isDynamicPetType());
    if (_curLockType == LockType::None) return finish();
    approach(stopPoint);
}

engine::Vec2 PetLockTargetState::chooseStopPoint(const ActorSo& target) const {
    const engine::Vec2 master = _so.getMasterSo()->getPosition();
    const engine::Vec2 way = target.getPosition() - master;
    const engine::Vec2 heading = way == engine::Vec2() ? DEFAULT_HEADING : way.normalized();
    const auto nearerSide = [&](engine::Vec2 middle, float step) {
        const engine::Vec2 aside = engine::Vec2(-heading.y, heading.x) * step;
        const engine::Vec2 pet = _so.getPosition();
        return pet.distance(middle + aside) < pet.distance(middle - aside) ? middle + aside : middle - aside;
    };

    if (_so.isRemoteType()) {
        return nearerSide(master + way / 2, static_cast<float>(game().random().between(MIN_SIDE_STEP, MAX_SIDE_STEP)));
    }
    const auto volume = static_cast<float>(target.getVolume());
    return nearerSide(target.getPosition(), volume) - heading * volume;
}

void PetLockTargetState::approach(engine::Vec2 point) {
    const Callback<> onArrival{_ai, [this] { arrive(); }};
    _so.doForceIdle();
    if (_curLockType == LockType::Move) {
        _so.doMove(point, onArrival, _so.getMasterSo()->getFastFollowSpeed(), MoveType::FastFollow);
    } else if (_curLockType == LockType::Rush) {
        _so.doRush(point, onArrival);
    } else {
        _so.doMove(point, onArrival, FLASH_SPEED);
    }
}

void PetLockTargetState::arrive() {
    _curLockType = LockType::None;
    finish();
}
