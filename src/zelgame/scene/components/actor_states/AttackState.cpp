/*
 * Runs one attack from entry to completion: onEnter resets the fields, starts the animation, turns
 * the actor, may move it forward, and then branches by actor type to pick targets, report and show
 * hits. From there onUpdate counts _actTime up to _actionTotalTime, while the action chain
 * advances on its own through animation ends and timers. Completion comes from the timer in
 * onUpdate, from onLeave, or on the next frame when there are no render objects.
 * doCompleteCallback takes the callback out, so these paths do not run it twice.
 */
#include "zelgame/scene/components/actor_states/AttackState.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TimerManager.h"
#include "core/utils/Math.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "schema/monster.h"
#include "schema/skill.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/actor_states/SkillUse.h"
#include "zelgame/scene/components/render_objects/KnifeLightRo.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/scene/utils/FindPathUtil.h"
#include "zelgame/scene/utils/SkillEffectUtil.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr double MAIN_PLAYER_RECOVERY = 0.1;
constexpr double WIND_UP_TIME = 0.4;
constexpr double THIRD_STRIKE_SPEED = 850;
constexpr int FRAMES_PER_GHOST = 5;
constexpr int FIRST_NORMAL_SKILL = 1;
constexpr int PLAY_TYPE_WITHOUT_KNIFE_LIGHT = 201;
constexpr int BATTLE_CRY_ODDS = 6;
constexpr int BLOW_LANDS_SOUND = 10005;

bool isThirdStrikeOnFoot(int skillId, const ActorSo& so) {
    constexpr int MANS_THIRD = 3;
    constexpr int WOMANS_THIRD = 10;
    const auto& onFoot = SkillConsts::NormalSkillIdListStand;
    return so.getIsStandAttack() && (skillId == onFoot.valueOr(MANS_THIRD) || skillId == onFoot.valueOr(WOMANS_THIRD));
}

/// Monsters and pets loop one action; players and robots play a chain of them.
bool loopsOneAction(const ActorSo& so) {
    return so.isPetType() || (so.isMonsterType() && !so.isRobotType());
}

Actions onFootTwin(Actions action) {
    // Only Atk1 to Atk4 are shifted by the offset; other actions, such as SkillStart1, come back
    // unchanged.
    if (action < Actions::Atk1 || action > Actions::Atk4) return action;
    return static_cast<Actions>(static_cast<int>(action) + StateConsts::STAND_ATTACK_OFFSET);
}

bool cutsAttackShort(States next) {
    return next == States::Died || next == States::BeatFly || next == States::Dizzy || next == States::ChangeMapUp ||
           next == States::ChangeMapDown;
}

bool isJoystickPushed() {
    return HudController::get().isJoystickStartMove();
}

/// The main player does not run through what it cannot push aside, unless it is steered.
bool mayLunge(const ActorSo& player) {
    const auto target = player.getTargetObject();
    if (!target || isJoystickPushed()) return true;
    return target->isMonsterType() && target->getVo().as<MonsterVo>()->getIsBeatBack();
}

}  // namespace

void AttackState::onEnter(const ActorStateArgs& args) {
    const auto& attack = std::get<AttackArgs>(args);
    // The state can be entered again for the next attack. Timers, animation ends and the direction
    // connection of the last one must go first, or they would advance the new action chain or pile
    // up.
    dropCallbacks();
    _so.setCurrentSkillId(attack.skillId);
    _skill = ConfigManager::getSkill(attack.skillId);
    _completeCallback = attack.onComplete;
    _targetPoint = attack.targetPoint;
    _slide = {};
    _actTime = _attackActionPlayTime = 0;
    _frameNum = 0;
    _nextAction = 0;
    _curActionId = Actions::None;
    _actionIdList = getActionIdList();
    _isNormalSkill = SkillConsts::NormalSkillIdDic.contains(attack.skillId);
    _isStand3Skill = isThirdStrikeOnFoot(attack.skillId, _so);
    // Reads _skill, so it must come after the lookup above. The forward move and the completion in
    // onUpdate both depend on the total time it sets.
    setCanChangeTime();
    _complete = !_so.getRo();
    // Without render objects nothing is played, moved or reported, but the caller still gets its
    // completion. It waits a frame so that it does not run inside onEnter.
    if (_complete) return game().timerManager().delayToNextFrame({this, &AttackState::doCompleteCallback});

    // Sets _curActionId, which the knife light needs further down, so the animation has to start
    // before the branches by actor type.
    onCreateRo();
    _so.setDirState(Math::getDirectionByPoint(_so.getPosition(), _targetPoint), !_isNormalSkill);
    // Other actors may always move forward. The main player does so just for the third strike on
    // foot, or for a normal skill that is not a stand attack; otherwise its forward point is where
    // it stands.
    const bool lunges = !_so.isMainPlayerType() || _isStand3Skill || (_isNormalSkill && !_so.getIsStandAttack());
    const auto forwardPoint = lunges ? doAttackForwardMove(attack.forwardDest) : _so.getPosition();

    if (const auto player = Ptr(&_so).as<MainPlayerSo>()) {
        attackAsMainPlayer(*player, forwardPoint);
    } else if (_so.isMainPetType()) {
        attackAsMainPet();
    } else if (_so.isDynamicPetType()) {
        // A dynamic pet shows its blow on the target it already has and sends no report, unlike
        // the main pet, which picks targets and reports them.
        if (!_so.getTargetID().empty()) showPetBlow({_so.getTargetID()});
    } else if (_so.isMonsterType()) {
        SkillUse::playSound(_skill->audio_spell);
    }
}

void AttackState::onLeave(States) {
    dropCallbacks();
    if (const auto player = Ptr(&_so).as<MainPlayerSo>()) player->setForwardPoint({});
    if (!_completeCallback) return;
    // The machine enters `next` once this returns, so whatever the completion would start now is lost at once.
    _isBreakingOff = true;
    guarded([this] { doCompleteCallback(); });
    _isBreakingOff = false;
}

void AttackState::onUpdate(double dt) {
    if (_complete) return;
    _actTime += dt;
    slideStep(dt);
    checkShowGhost();
    // A total time of 0 means no timed end; the completion then stays pending until onLeave.
    if (_actionTotalTime > 0 && _actTime >= _actionTotalTime) doCompleteCallback();
}

void AttackState::onCreateRo() {
    if (!loopsOneAction(_so)) return playNextAction();
    // An empty list falls back to key 1, and a key that AtkActions does not hold falls back to
    // Atk1, so a looping actor always gets some action.
    const int key = _actionIdList.empty() ? 1 : game().random().pick(_actionIdList);
    _curActionId = StateConsts::AtkActions.valueOr(key, Actions::Atk1);
    if (_so.isMainPetType()) refreshCurAttackActionTime();
    _so.playBodyPartStateAnimation(_curActionId, true);
}

// Only the main player and its pet are held to the action time. With a move_lock_time of 300 and a
// total time of 0.9, a pushed joystick lets the main player move from 0.3 s on, while other
// states, apart from those let through at once, wait for 0.9 s. After completion the times are 0,
// so nothing is held back any more.
bool AttackState::canChangeTo(States next) {
    const bool isMainPlayer = _so.isMainPlayerType();
    if (!isMainPlayer && !_so.isMainPetType()) return true;
    if (cutsAttackShort(next) || next == States::Jump) return true;
    const bool isSteeredAway = isMainPlayer && next == States::Move && _rockerMoveTime > 0 && isJoystickPushed();
    return _actTime >= (isSteeredAway ? _rockerMoveTime : _actionTotalTime);
}

void AttackState::setAttackMovePt(engine::Vec2 point) {
    _targetPoint = point;
    _slide = point - _so.getPosition();
}

void AttackState::setCanChangeTime() {
    _actionTotalTime = _so.getCurActionTotalTime() + (_so.isMainPlayerType() ? MAIN_PLAYER_RECOVERY : 0);
    // move_lock_time is in milliseconds, the state's own times in seconds: 250 becomes 0.25.
    _rockerMoveTime = _skill->move_lock_time.value_or(0) / 1000.0;
}

void AttackState::doCompleteCallback() {
    _complete = true;
    // The times are cleared before the callback runs, because it may ask for another state and
    // canChangeTo would still refuse with the old ones.
    _actTime = _actionTotalTime = _rockerMoveTime = 0;
    // Taking the callback empties the field first, so an onLeave set off by the callback finds
    // nothing left to complete.
    _completeCallback.take()();
}

std::vector<int> AttackState::getActionIdList() const {
    // Monsters that are not robots take their actions from their own config; everyone else takes
    // them from the skill.
    if (!_so.isMonsterType() || _so.isRobotType()) return _skill->action;
    return _so.getVo().as<MonsterVo>()->getConfig()->action;
}

// Each call starts one entry and arranges the call for the next. With three single-play entries,
// onEnter starts the first, the end of each starts its successor, and the call after the third
// returns here with _nextAction at 3.
void AttackState::playNextAction() {
    if (_complete || _nextAction >= _actionIdList.size()) return;
    _curActionId = StateConsts::AtkActions.valueOr(_actionIdList[_nextAction], Actions::None);
    // Must come before the increment, as it looks up the time at _nextAction, the index of the
    // action now starting.
    refreshCurAttackActionTime();
    ++_nextAction;
    // An entry without a known action ends the chain, since no animation end or timer will call
    // back.
    if (_curActionId == Actions::None) return;

    // Only the played action is swapped for its on-foot twin. _curActionId keeps the listed one,
    // which is what the knife light receives.
    const Actions action = _so.getIsStandAttack() ? onFootTwin(_curActionId) : _curActionId;
    if (action == Actions::SkillStart1) {
        _so.playBodyPartStateAnimation(action, false);
        // The wind-up moves on after a fixed 0.4 s, not when its animation ends.
        game().timerManager().delayToTime({this, &AttackState::playNextAction}, WIND_UP_TIME);
    } else if (action == Actions::SkillStart2) {
        // This action loops and has no completion, so later entries are not reached and it plays
        // until something replaces it.
        _so.playBodyPartStateAnimation(action, true);
    } else {
        _so.playBodyPartStateAnimation(action, false, {this, &AttackState::playNextAction});
    }
}

void AttackState::refreshCurAttackActionTime() {
    const auto times = StateConsts::AtkActionsTime.find(_skill->id);
    if (times && _nextAction < times->size()) {
        _attackActionPlayTime = times->at(_nextAction);
    } else {
        // With no time listed for this step, normal skills and the main pet use the whole action
        // time, and other skills report 0.
        _attackActionPlayTime = _isNormalSkill || _so.isMainPetType() ? _actionTotalTime : 0;
    }
}

// Returns the point the actor is sent to, or nothing when it stays. The main player may replace
// the given destination with its own; if mayLunge refuses, the given one stands.
std::optional<engine::Vec2> AttackState::doAttackForwardMove(std::optional<engine::Vec2> forwardDest) {
    const engine::Vec2 position = _so.getPosition();
    std::optional<double> speed = _so.getAttackForwardSpeed();
    // The speed is chosen so that the move ends with the action: 300 units in 0.6 s gives 500 per
    // second.
    if (forwardDest && _actionTotalTime > 0) speed = Math::distance(position, *forwardDest) / _actionTotalTime;

    if (_so.isMainPlayerType() && mayLunge(_so)) {
        if (isJoystickPushed()) {
            speed = _so.getVo()->getSpeed();
        } else if (_isStand3Skill) {
            speed = THIRD_STRIKE_SPEED;
        }
        // The third strike reaches exactly to the target point. Other lunges go as far as the
        // speed allows in the action time, so 400 per second for 0.6 s gives 240 units towards the
        // target, whatever its distance.
        const double length =
            _isStand3Skill ? Math::distance(position, _targetPoint) : _actionTotalTime * speed.value_or(0);
        forwardDest = Math::getExtendPt(position, _targetPoint, length);
        // When this finds a point the lunge is called off altogether, and the caller reports the
        // actor's current position instead.
        if (FindPathUtil::findLastValidPoint(position, *forwardDest)) return std::nullopt;
    }
    if (forwardDest) {
        _so.moveControl().moveTo(
            {.target = *forwardDest, .speed = speed, .sync = _so.isMainPlayerType(), .noPathSync = true});
    }
    return forwardDest;
}

void AttackState::slideStep(double dt) {
    const auto step = static_cast<float>(StateConsts::JumpSpeed * dt);
    // Also catches an empty slide, so the normalizing below never works on a zero vector.
    if (step >= _slide.length()) {
        _slide = {};
        return;
    }
    const engine::Vec2 way = _slide.normalized() * step;
    _so.getVo()->setPosition(_so.getPosition() + way);
    _slide -= way;
}

void AttackState::checkShowGhost() {
    ++_frameNum;
    // Ghosts appear on frames 5, 10, 15 and so on during the first half of the strike; with a
    // total of 0.9 s, none after 0.45 s.
    if (_isStand3Skill && _frameNum % FRAMES_PER_GHOST == 0 && _actTime < _actionTotalTime / 2) _so.doShowGhost();
}

void AttackState::onDirectionChanged(Directions direction) {
    if (!_so.isAttackState() || !_so.getIsInCrazyBuff() || !_so.getRo()) return;
    if (const auto light = _so.getRo()->getParts<Parts::SwordLight>()) light->playTempAnimation(direction);
}

void AttackState::attackAsMainPlayer(MainPlayerSo& player, std::optional<engine::Vec2> forwardPoint) {
    const int skillId = _skill->id;
    player.setForwardPoint(forwardPoint);
    // The rush skill picks its targets by the rules of the first normal skill, but is reported and
    // shown under its own id.
    const auto [targets, things] =
        TargetController::getTargetList(skillId == SkillConsts::RushSkillId ? FIRST_NORMAL_SKILL : skillId, &_so);
    const Targets stampede = _isNormalSkill ? TargetController::getStampedeTargetList(targets) : Targets();

    doAdvanceShowHitedEffect(targets);
    SkillUse::followHitsWhileSteering(_so, targets);
    // Only the message depends on the turn; effects, sounds and hits are shown either way.
    if (takeTurnToReport()) {
        SceneController::sendBattleSkill(skillId, _targetPoint, forwardPoint.value_or(_so.getPosition()), targets,
                                         stampede, things);
    }
    SceneView::instance()->doPlaySkillEffect(skillId, _so, targets);
    if (_isNormalSkill) playKnifeLightAnimation();
    if (game().random().between(1, BATTLE_CRY_ODDS) == 1) SkillUse::playSound(_skill->audio_random);
    SkillUse::playSound(_skill->audio_spell);
    if (!targets.empty()) SkillUse::playSound(BLOW_LANDS_SOUND);
    // Lasts until the next dropCallbacks, on leaving or on entering again, so at most one
    // connection exists.
    _so.getDirState().directionChanged.connect({this, &AttackState::onDirectionChanged});
}

void AttackState::attackAsMainPet() {
    const auto [targets, things] = TargetController::getTargetList(_skill->id, &_so);
    SceneController::sendPetBattleSkill(_skill->id, _targetPoint, _so.getPosition(), targets);
    showPetBlow(targets);
}

void AttackState::showPetBlow(const Targets& targets) {
    playKnifeLightAnimation();
    doAdvanceShowHitedEffect(targets);
    SceneView::instance()->doPlaySkillEffect(_skill->id, _so, targets);
}

bool AttackState::takeTurnToReport() {
    if (!_isNormalSkill) return true;
    const double now = game().timerManager().getCurrentTime();
    // Only reported attacks move the stored time. With a minimum of 0.5 s and attacks at 0, 0.3
    // and 0.6, the first and third are reported; had the second moved the time, the third would be
    // held back too. The time outlives the single attack, as onEnter does not reset it.
    if (_preNormalSkillTime && now - *_preNormalSkillTime < StateConsts::MainPlayNormalSkillSendMinTime) return false;
    _preNormalSkillTime = now;
    return true;
}

void AttackState::doAdvanceShowHitedEffect(const Targets& targets) {
    if (SkillConsts::SkillTypeWhenHitEffect.contains(_skill->skill_play_type)) return;
    // Owned by the actor: a blow that is under way lands even when the attack is left.
    const auto showHits = [&so = _so, skill = _skill, targets] { SkillUse::showHits(so, *skill, targets); };
    const double delay = SkillEffectUtil::getSkillHitDelayTime(_skill->id);
    // The lambda holds its own copies of the targets and the skill pointer, so a new attack that
    // replaces _skill does not change a delayed hit.
    if (delay <= 0) return showHits();
    game().timerManager().delayToTime({_so, showHits}, delay);
}

void AttackState::playKnifeLightAnimation() {
    if (_skill->skill_play_type == PLAY_TYPE_WITHOUT_KNIFE_LIGHT || _curActionId == Actions::None) return;
    // getRo() is not checked because this runs only from onEnter, after the branch for missing
    // render objects has returned.
    if (const auto light = _so.getRo()->getParts<Parts::SwordLight>()) {
        light->playKnifeLightAnimation(_curActionId, _so.getDirStateConst());
    }
}
