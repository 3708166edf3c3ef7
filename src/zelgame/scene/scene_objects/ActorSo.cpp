/*
 * Binds an actor's components into one object: a state machine decides what it does, a mover
 * carries it, and direction, region, animation and mount components add to that. `init` enters the
 * first state and then connects the state and region signals to the methods that adjust how the
 * actor is drawn. `update` runs the components in a fixed order, and `onDestroy` shuts them down
 * ahead of the base class. The remaining methods answer questions about timing, target, body and
 * riding from the current state, the value object or configuration rows.
 */
#include "zelgame/scene/scene_objects/ActorSo.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Math.h"
#include "schema/frame.h"
#include "schema/skill.h"
#include "zelgame/scene/components/MountStatesComponent.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/StateAnimationComponent.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr double DEFAULT_BOX_WIDTH = BattleConsts::DEFAULT_MODEL_BOUNDINGBOX_WIDTH;
constexpr double DEFAULT_BOX_HEIGHT = BattleConsts::DEFAULT_MODEL_BOUNDINGBOX_HEIGHT;

// Null for a figure without a body model; the callers also expect null for a model without a row,
// and then answer with zero offsets.
Ptr<const FrameRow> bodyFrameOf(const ActorVo& vo) {
    const int modelId = vo.getBodyModelId();
    return modelId == 0 ? nullptr : ConfigManager::getResFrameConfig(modelId);
}

}  // namespace

ActorSo::ActorSo(Shared<ActorVo> vo) : BaseSo(std::move(vo)) {
    _stateAnimation = std::make_unique<StateAnimationComponent>(*this);
}

ActorSo::~ActorSo() = default;

// `initStates` and the commands it uses are virtual, so this can't move into the constructor,
// where overrides in subclasses would not be reached.
void ActorSo::init() {
    BaseSo::init();
    initStates();
}

void ActorSo::initStates() {
    _states.initActorStates(*this);
    // An actor can come into view already dead, and then starts in the death state instead of
    // idling first.
    if (!isOtherType() && getVo()->isDead()) {
        doDied();
    } else {
        doIdle();
    }
    // The buff part's place depends on the state that a jump or a flight has ended in.
    _states.stateChanged.connect({this, &ActorSo::updateRoPostionByJumpState});
    _regionState.watchStates();
    _regionState.enterTransparent.connect({this, &ActorSo::refreshTransparent});
    _regionState.leaveTransparent.connect({this, &ActorSo::refreshTransparent});
    _regionState.enterHide.connect({this, &ActorSo::onEnterHide});
    _regionState.leaveHide.connect({this, &ActorSo::onLeaveHide});
}

void ActorSo::onDestroy() {
    // The states, the mover and the other components act on this actor, so they are shut down
    // while the base part is still whole; `BaseSo::onDestroy` has to stay last.
    _states.destroy();
    if (const auto mount = getMountStates()) mount->retireStates();
    _regionState.retire();
    _stateAnimation->retire();
    _moveControl.stop();
    resetBeatFlyPoint();
    BaseSo::onDestroy();
}

void ActorSo::update(double dt) {
    if (hasDestroy()) return;
    BaseSo::update(dt);
    _dirState.onUpdate();
    _regionState.update();
    _states.update(dt);
    // Must run before the mover: it compares the remaining gap with the stride that the next line
    // is about to make.
    meetPathTarget(dt);
    _moveControl.update(dt);
}

Ptr<ActorVo> ActorSo::getVo() const {
    return voAs<ActorVo>();
}

// The render object.

void ActorSo::createRenderObject(const SceneLayers& layers) {
    BaseSo::createRenderObject(layers);
    // Centred on the actor's origin and one default box in size, half as wide and half as high as
    // `getLocalBoundingBox`.
    getRo()->setCheckRect({-DEFAULT_BOX_WIDTH / 2, -DEFAULT_BOX_HEIGHT / 2, DEFAULT_BOX_WIDTH, DEFAULT_BOX_HEIGHT});
}

void ActorSo::triggerStateCreateRo() {
    if (!getRo()) return;
    _stateAnimation->onCreateRo();
    triggerOnlyStateCreateRo();
    // An actor shown in the user interface stands on no map ground, so the region component is
    // left out.
    if (!isPlayerShowInUI()) _regionState.onCreateRo();
}

void ActorSo::triggerOnlyStateCreateRo() {
    if (getRo()) _states.getCurState()->onCreateRo();
}

void ActorSo::triggerStateDestroyRo() {
    _states.getCurState()->onDestroyRo();
}

void ActorSo::playBodyPartStateAnimation(Actions action, bool loop, Callback<> onEnd, bool force) {
    _stateAnimation->playBodyPartStateAnimation(action, loop, std::move(onEnd), force);
}

void ActorSo::playMountPartStateAnimation(bool isMoving) {
    _stateAnimation->playMountPartStateAnimation(isMoving);
}

void ActorSo::replayAnimation() {
    _stateAnimation->replayAnimation();
}

Actions ActorSo::getBodyAction() const {
    return _stateAnimation->getBodyAction();
}

// Timing.

double ActorSo::getCurActionTotalTime() const {
    if (!isAttackState() || _currentSkillID <= 0) return 0;
    // A `pose_time` of 850 comes out as 0.85.
    return ConfigManager::getSkill(_currentSkillID)->pose_time / 1000.0;
}

// The first case that holds decides: an attack asks its own state, a free attack has a fixed
// length, a hurt monster's time depends on the skill that struck it, and a flying rider's counts
// only while he moves or idles. Zero means that no such action runs.
double ActorSo::getCurSkillAttackPlayTime() const {
    constexpr double FREE_ATTACK_PLAY_TIME = 1.3;
    if (isAttackState()) return _states.getCurState()->getCurAttackActionTime();
    if (isFreeAttackState()) return FREE_ATTACK_PLAY_TIME;
    if (isHurtState() && isMonsterType()) return StateConsts::MonsterHurtActionTime.valueOr(_curHurtSkillId);
    if (isPlayerType() && isFlyHorse() && (isMoveState() || isIdleState())) {
        return voAs<PlayerVo>()->getFlyHorseTotalTime();
    }
    return 0;
}

void ActorSo::setBeatFlyPoint(engine::Vec2 point, const std::string& attackerId, int skillId) {
    _beatFlyPoint = point;
    _beatFlyAttId = attackerId;
    _beatFlySkillId = skillId;
}

// Clears the point, the attacker and the skill together, since `setBeatFlyPoint` sets them as one
// blow.
void ActorSo::resetBeatFlyPoint() {
    _beatFlyPoint.reset();
    _beatFlyAttId.clear();
    _beatFlySkillId = 0;
}

// Facing and target.

void ActorSo::updateDirection(engine::Vec2 point) {
    setDirState(Math::getFourDirectionByPoint(getPosition(), point));
}

void ActorSo::setDirToTarget(Ptr<const BaseSo> other) {
    if (other) updateDirection(other->getPosition());
}

engine::Vec2 ActorSo::getTargetVector(engine::Vec2 point, double length) const {
    // The direction to the point, stretched to `length`: from (0, 0) towards (30, 40) with a
    // length of 10 it gives (6, 8).
    return (point - getPosition()).normalized() * static_cast<float>(length);
}

engine::Vec2 ActorSo::getFrontAttackPoint() const {
    return getPosition() + StateConsts::FRONT_ATTACK_POINT.valueOr(getDirStateConst());
}

void ActorSo::setTargetID(std::string id) {
    // Every form of "no id" is stored as an empty string, so that the lookups below need to test
    // only for that.
    _targetID = isNoId(id) ? std::string() : std::move(id);
}

// Only the id is kept and the view is asked at each call, so no pointer to a target outlives it
// here. The answer can be null at any time, and callers have to test it.
Ptr<ActorSo> ActorSo::getTarget(bool includeDied) const {
    const auto view = SceneView::instance();
    return view && !_targetID.empty() ? view->getActor(_targetID, includeDied) : nullptr;
}

Ptr<BaseSo> ActorSo::getTargetObject() const {
    const auto view = SceneView::instance();
    return view && !_targetID.empty() ? view->getObject(_targetID) : nullptr;
}

// The body.

engine::Rect ActorSo::getLocalBoundingBox() const {
    // Centred on the origin and two default boxes wide and high.
    return {-DEFAULT_BOX_WIDTH, -DEFAULT_BOX_HEIGHT, 2 * DEFAULT_BOX_WIDTH, 2 * DEFAULT_BOX_HEIGHT};
}

engine::Vec2 ActorSo::getLocalHitPosition() const {
    constexpr float BELOW_MIDDLE = 15;
    // Half of a box that is two default heights tall, less 15: one default height minus 15, unless
    // a subclass has another box.
    return {0, getLocalBoundingBox().height / 2 - BELOW_MIDDLE};
}

double ActorSo::getBodyJumpingHeight() const {
    return getRo() ? getRo()->getHeight() : 0;
}

engine::Vec2 ActorSo::getBodyOffset() const {
    const auto frame = bodyFrameOf(*getVo());
    return frame ? engine::Vec2(frame->offsetX, frame->offsetY) : engine::Vec2();
}

double ActorSo::getPetRideOffsetY() const {
    const auto frame = bodyFrameOf(*getVo());
    return frame ? frame->pet_ride_high : 0;
}

// Riding.

MountStates ActorSo::getMountStatesConsts() const {
    const auto mount = getMountStates();
    return mount ? mount->getCurStateID() : MountStates::None;
}

bool ActorSo::getIsRideUp() const {
    return getMountStatesConsts() == MountStates::Up;
}

double ActorSo::getDrawnVolume() const {
    constexpr double RIDERS = ObjectConsts::RiderVolume * BattleConsts::GRID_LENGTH;
    // A robot counts as a rider without a look at its mount state, while a player counts only when
    // mounted.
    const bool rides = isRobotType() || (isPlayerType() && getIsRideUp());
    // The larger of the two wins, so riding never shrinks an actor: if a rider's room were 60, a
    // volume of 40 would become 60 and one of 80 would stay 80.
    return rides ? std::max(RIDERS, getVolume()) : getVolume();
}

bool ActorSo::getRideIsChanging() const {
    const auto mount = getMountStates();
    return mount && mount->getCurState()->getIsChanging();
}

double ActorSo::getMountStandHeight() const {
    const auto mount = getMountStates();
    return mount ? mount->getCurState()->getStandHeight() : 0;
}

bool ActorSo::changeMountState(MountStates target, Callback<> onComplete, bool instant, bool showReason) {
    // The tests run from left to right, so the ground is asked, and may show its reason, only for
    // an actor that has a ride and stands in the map. On a refusal the completion is dropped
    // without running.
    if (!getHasRide() || isPlayerShowInUI() || !_regionState.canChangeMountState(target, showReason)) return false;
    // A subclass whose `getHasRide` can answer true must also hand out a mount machine, because it
    // is used directly here.
    getMountStates()->changeState(target, {std::move(onComplete), instant});
    return true;
}
