// An actor's commands, and the paths that chain them.
#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/skill.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/view/SceneView.h"

// The current state may refuse the change, so a caller that has to know the outcome must look at
// the state afterwards, as `doDizzy` does.
void ActorSo::changeState(States state, const ActorStateArgs& args) {
    if (!hasDestroy()) _states.changeState(state, args);
}

// For changes that no current state may refuse, which here are death and revival.
void ActorSo::forceState(States state, const ActorStateArgs& args) {
    if (!hasDestroy()) _states.changeStateForce(state, args);
}

// Runs either the completion or `doIdle`, not both. A completion that is given must therefore lead
// the actor out of its state itself, as the path step does by starting the next move.
Callback<> ActorSo::orIdle(Callback<> onComplete) {
    // The giver of a completion may end before it is due, and the actor must not be left in its state then.
    return {this, [this, onComplete = std::move(onComplete)] { onComplete ? onComplete() : doIdle(); }};
}

void ActorSo::doIdle() {
    changeState(States::Idle);
}

void ActorSo::doRelive() {
    forceState(States::Idle);
    // The actor may have died above the ground, so its figure is put back to height zero.
    if (const auto ro = getRo()) ro->setHeight(0);
}

void ActorSo::doMove(engine::Vec2 point, Callback<> onComplete, std::optional<double> speed, MoveType moveType) {
    _curMoveTarget = point;
    // During a free attack the mover is driven directly, so that the attack state stays. The
    // completion and the move type are not passed on, and nothing may wait for them on this way.
    if (isFreeAttackState()) return _moveControl.moveTo({.target = point, .speed = speed, .sync = true});
    changeState(States::Move, MoveArgs{point, orIdle(std::move(onComplete)), speed, moveType});
}

void ActorSo::doJump(engine::Vec2 point, bool isDouble, Callback<> onComplete) {
    changeState(States::Jump, JumpArgs{point, isDouble, orIdle(std::move(onComplete))});
}

void ActorSo::doFly(engine::Vec2 point, Callback<> onComplete) {
    changeState(States::Fly, PointArgs{point, orIdle(std::move(onComplete))});
}

void ActorSo::doRush(engine::Vec2 point, Callback<> onComplete) {
    changeState(States::Rush, PointArgs{point, orIdle(std::move(onComplete))});
}

bool ActorSo::doAttack(int skillId, std::optional<engine::Vec2> targetPoint, Callback<> onComplete,
                       std::optional<engine::Vec2> forwardPoint) {
    const auto skill = ConfigManager::getSkill(skillId);
    // An id without a row takes this branch as well: `doLockAttack` holds the check that logs it,
    // and the answer is false.
    if (!skill || skill->genre != SkillConsts::SkillGenreFreeAttack) {
        doLockAttack({skillId, targetPoint.value_or(getFrontAttackPoint()), std::move(onComplete), forwardPoint});
        return static_cast<bool>(skill);
    }
    // Free attacks are started here for the main player alone.
    if (!isMainPlayerType()) return false;
    const auto stepSkill = SkillConsts::FreeAttackStepSkills.find(skillId);
    if (!stepSkill) {
        log_debug("wrong skill config in freeattack with skillId:{}", skillId);
        return false;
    }
    doFreeAttack({.onComplete = std::move(onComplete), .skillId = skillId, .stepSkillId = *stepSkill});
    return true;
}

void ActorSo::doLockAttack(AttackArgs attack) {
    // Returns before the completion is wrapped or handed on, so it never runs for an attack
    // dropped here.
    if (isAttackBreakingOff()) return;
    if (!ConfigManager::getSkill(attack.skillId)) return log_error("Can not find skill . id : {}", attack.skillId);
    attack.onComplete = orIdle(std::move(attack.onComplete));
    changeState(States::Attack, std::move(attack));
}

void ActorSo::doFreeAttack(FreeAttackArgs attack) {
    attack.onComplete = orIdle(std::move(attack.onComplete));
    changeState(States::FreeAttack, std::move(attack));
}

bool ActorSo::isAttackBreakingOff() const {
    // Asks the attack state itself, whichever state is current, since an attack can still be
    // breaking off after the actor has left it.
    return _states.getState(States::Attack)->isBreakingOff();
}

void ActorSo::doDied(Callback<> onComplete) {
    // The completion goes in without `orIdle`, because a dead actor must not fall back to idling
    // when none is given.
    forceState(States::Died, CompletionArgs{std::move(onComplete)});
    getVo()->dispatchEvent(ObjectEvent::ActorDied{});
}

void ActorSo::doGather(const std::string& targetId, Callback<> onComplete) {
    changeState(States::Gather, GatherArgs{targetId, orIdle(std::move(onComplete))});
}

void ActorSo::doHurt(Callback<> onComplete, int count) {
    // Bosses and the monsters of the goddess defence are filtered out below; for them, as for
    // other kinds of object, the completion is dropped.
    if (getObjType() != ObjectType::Monster) return;
    const auto monster = voAs<MonsterVo>();
    if (monster->isBoss() || monster->isDefendGoddessMonster()) return;
    changeState(States::Hited, HurtArgs{orIdle(std::move(onComplete)), count});
}

void ActorSo::doBeatBack(engine::Vec2 point, Callback<> onComplete) {
    changeState(States::BeatBack, PointArgs{point, orIdle(std::move(onComplete))});
}

void ActorSo::doBeatFly(engine::Vec2 attackPoint, Callback<> onComplete, const std::string& attackerId, int skillId) {
    changeState(States::BeatFly, BeatFlyArgs{attackPoint, orIdle(std::move(onComplete)), attackerId, skillId});
}

void ActorSo::doFakeAnimation(Actions action, bool loop) {
    if (!isIn(States::FakeAnimation)) changeState(States::FakeAnimation, FakeAnimationArgs{action, loop});
}

bool ActorSo::doDizzy() {
    changeState(States::Dizzy);
    // The change can be refused, so the answer is read from the state that the actor is really in.
    return isDizzyState();
}

void ActorSo::stopDizzy() {
    _states.getCurState()->stopDizzy();
    doIdle();
}

void ActorSo::doAttackMove(const std::vector<PathPoint>& path) {
    // Only the last point counts; the ones on the way are ignored.
    if (!path.empty()) setAttackMovePt(path.back().point);
}

void ActorSo::setAttackMovePt(engine::Vec2 point) {
    _states.getCurState()->setAttackMovePt(point);
}

// Paths.

void ActorSo::doMovePath(std::vector<PathPoint> path, Callback<> onComplete) {
    if (path.empty()) return;
    // Forgets whom an earlier path was to strike, so that a plain walk doesn't end early near that
    // target.
    _pathTargetId.clear();
    _path = std::move(path);
    _nextPathPoint = 0;
    // The completion of a path that is still under way is replaced here without being run.
    _onPathComplete = std::move(onComplete);
    doMovePathOnePoint();
}

void ActorSo::doMovePathAndAttack(std::vector<PathPoint> path, int skillId, const std::string& targetId,
                                  engine::Vec2 targetPoint, double meetsWithin, Callback<> onComplete) {
    const auto attack = [this, skillId, targetId, targetPoint, onComplete = std::move(onComplete)] {
        // A target that has died or left on the way is neither chosen again nor struck where it stood.
        const auto view = SceneView::instance();
        const auto target = view ? view->getActor(targetId) : nullptr;
        if (!target || target->isDiedState()) return;
        setTargetID(targetId);
        doAttack(skillId, targetPoint, onComplete);
    };
    doMovePath(std::move(path), {this, attack});
    // Has to follow `doMovePath`, which clears the target.
    _pathTargetId = targetId;
    _pathMeetsWithin = meetsWithin;
}

void ActorSo::meetPathTarget(double dt) {
    // A path whose points all equal the actor's position finishes inside `doMovePath`, before its
    // target is noted. The target id then stays behind, and the test for an empty path keeps it
    // from taking effect.
    if (_pathTargetId.empty() || _path.empty() || !(isIn(States::Move) || isIn(States::Rush))) return;
    const auto view = SceneView::instance();
    const auto target = view ? view->getActor(_pathTargetId) : nullptr;
    if (!target || target->isDiedState()) return;
    const double gap = getPosition().distance(target->getPosition()) - _pathMeetsWithin;
    // With a distance of 100 and a limit of 60 the gap is 40: a stride of 45 ends the path now,
    // one of 30 lets it go on. A target already inside the limit gives a negative gap and ends it
    // too.
    if (gap > _moveControl.strideIn(dt)) return;
    _moveControl.stopHere();
    finishPath();
}

void ActorSo::continuePrePath() {
    // The index already stands one past the point being approached, so this skips a further one:
    // on the way to point 2 it is 3, and the path goes on with point 4.
    ++_nextPathPoint;
    doMovePathOnePoint();
}

void ActorSo::doMovePathOnePoint() {
    if (_path.empty()) return doIdle();
    // A move of no length completes inside its own command, so a long run of them would exhaust the stack.
    while (_nextPathPoint < _path.size() && _path[_nextPathPoint].point == getPosition()) ++_nextPathPoint;
    if (_nextPathPoint >= _path.size()) return finishPath();

    // The index moves on before the command is given, because a command may complete at once and
    // come back into this method.
    const auto [point, moveType] = _path[_nextPathPoint++];
    // As each command's completion this takes the place of going idle, so the points follow one
    // another without a stop. If a command is refused it never runs, and the path stays where it
    // is.
    const Callback<> next{this, &ActorSo::doMovePathOnePoint};
    switch (moveType) {
        case MoveType::FastFollow: return doMove(point, next, getFastFollowSpeed(), MoveType::FastFollow);
        case MoveType::FastMove: return doRush(point, next);
        case MoveType::Jump: return doJump(point, false, next);
        case MoveType::DoubleJump: return doJump(point, true, next);
        case MoveType::Fly: return doFly(point, next);
        default: return doMove(point, next);
    }
}

void ActorSo::finishPath() {
    // The completion is taken out and the path cleared before it runs, because it may start a new
    // path, whose points and target would otherwise be wiped here.
    const Callback<> onComplete = _onPathComplete.take();
    _path.clear();
    _pathTargetId.clear();
    doIdle();
    onComplete();
}

std::optional<engine::Vec2> ActorSo::getPathEndPt() const {
    return _path.empty() ? std::nullopt : std::optional(_path.back().point);
}

std::optional<engine::Vec2> ActorSo::getCurMoveTargetPt() const {
    // The last target is kept after a move has ended, so it is given out only while the mover
    // runs.
    return isMoveState() ? _curMoveTarget : std::nullopt;
}

double ActorSo::getFastFollowSpeed() const {
    constexpr double HASTE = 1.5;
    // A speed of 200 becomes 300.
    return getVo()->getSpeed() * HASTE;
}
