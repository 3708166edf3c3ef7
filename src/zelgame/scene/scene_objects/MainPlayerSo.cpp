/*
 * Carries out the orders given to the player's own character, adding to PlayerSo the checks, the
 * reports to the server and the bookkeeping that only this player needs. An attack or stun that
 * cannot begin yet goes into the command queue, and doCacheCommand turns to that queue when an
 * attack, jump, stun or map entry ends. Completions therefore matter: they decide between the
 * queued order, the caller's callback and idling. The target's mark and its listeners are renewed
 * together, and the kind of a map flight is kept outside the object because the next map has
 * another player object.
 */
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

#include <utility>

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/base/PerRun.h"
#include "core/managers/TimerManager.h"
#include "core/utils/Math.h"
#include "platform/base/Numbers.h"
#include "schema/monster.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/relive/ReliveController.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/parallel_states/XPPetCallState.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/MainPlayerAppearance.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/CommandQueueUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/skill/SkillController.h"
#include "zelgame/skill/model/SkillModel.h"
#include "zelgame/tip/TipController.h"

namespace {

/// Set by the object that flies up, and cleared by that of the next map.
struct PendingChangeMapFly : PerRun<PendingChangeMapFly> {
    ChangeMapFlyType type = ChangeMapFlyType::None;
};

// std::visit in doCacheCommand picks the overload for the command's type. The answer tells whether
// the order has started.
bool carryOut(MainPlayerSo& player, const Command::Atk& attack) {
    return player.doAttack(attack.skillId, attack.targetPoint, attack.onComplete, attack.forwardPoint);
}

bool carryOut(MainPlayerSo&, const Command::Move& move) {
    return SceneController::get().mainPlayerMoveTo(move.mapId, move.target,
                                                   {.onArrival = move.onArrive,
                                                    .radius = move.stopRadius,
                                                    .autoFind = move.isAutoFinding,
                                                    .fly = move.isFly,
                                                    .ignoreTeamFollow = move.ignoresTeamFollow,
                                                    .isFlyGranted = move.flyCheck != 0});
}

bool carryOut(MainPlayerSo& player, const Command::Dizzy&) {
    return player.doDizzy();
}

}  // namespace

MainPlayerSo::MainPlayerSo(Shared<MainPlayerVo> vo) : PlayerSo(std::move(vo)) {
    // The appearance reads the vo in its constructor, so it can be built only after the base has
    // received it.
    _appearance = std::make_unique<MainPlayerAppearance>(*this);
}

// Defined where MainPlayerAppearance is a complete type, which unique_ptr needs to delete it.
MainPlayerSo::~MainPlayerSo() = default;

void MainPlayerSo::init() {
    PlayerSo::init();
    getStates().initMainPlayerStates(*this);
    _parallelStates.addState(ParallelStates::XPPetCall, std::make_unique<XPPetCallState>(*this, _parallelStates));
}

void MainPlayerSo::onDestroy() {
    _parallelStates.destroy();
    // Takes the mark off the target and drops its listeners before the base is torn down, so that
    // no event of the target reaches a half-destroyed player.
    releaseTarget();
    PlayerSo::onDestroy();
}

void MainPlayerSo::update(double dt) {
    PlayerSo::update(dt);
    // The base update may have destroyed this object, and its parts must not run after that.
    if (hasDestroy()) return;
    _parallelStates.update(dt);
    _appearance->update(dt);
}

Ptr<MainPlayerVo> MainPlayerSo::getVo() const {
    return voAs<MainPlayerVo>();
}

// Answers whether the player is now busy. With an empty queue and idleIfNothing false, the state
// is left alone and the caller decides what comes next, as onLanded does.
bool MainPlayerSo::doCacheCommand(bool idleIfNothing) {
    const auto command = CommandQueueUtil::getCommand();
    const States before = getStatesConsts();
    const bool hasStarted =
        command && std::visit([this](const auto& order) { return carryOut(*this, order); }, *command);
    // A command done at once, as a walk to where the player stands, may have set him on to what its completion asks,
    // which neither an idle nor the caller's own completion may cut short.
    const bool isSetGoing = hasStarted || getStatesConsts() != before;
    if (!isSetGoing && idleIfNothing) doIdle();
    return isSetGoing;
}

// Attacking.

bool MainPlayerSo::doAttack(int skillId, std::optional<engine::Vec2> targetPoint, Callback<> onComplete,
                            std::optional<engine::Vec2> forwardPoint) {
    // In deep water or while an attack breaks off, the order is lost. In other states that bar an
    // attack it is queued, and the false answer then means later, not never.
    if (getIsInSwimArea() || isAttackBreakingOff()) return false;
    if (!getCanChangeToAttack()) {
        CommandQueueUtil::addCommand(Command::Atk{skillId, targetPoint, std::move(onComplete), forwardPoint});
        return false;
    }
    const Callback<> completion{this, [this, onComplete = std::move(onComplete)] { onAttackComplete(onComplete); }};
    // The combo step is taken only past the refusals above. A queued attack thus keeps the id it
    // was asked with, and gets its step when it is carried out.
    return PlayerSo::doAttack(takeComboSkill(skillId), targetPoint, completion, forwardPoint);
}

int MainPlayerSo::getStartNormalSkillId() const {
    constexpr int MANS_COMBO = 1;
    constexpr int WOMANS_COMBO = 8;
    const int mounted = MainPlayData::get().sex == GameConsts::SEX_MAN ? MANS_COMBO : WOMANS_COMBO;
    return getIsStandAttack() ? SkillConsts::NormalSkillIdListStand.valueOr(mounted) : mounted;
}

// Replaces a normal skill by the next step of the combo, whichever normal id was asked for. From
// the start value 1 the steps run 1, 2, 3, 4 and 1 again; from 8 they run 8 to 11.
int MainPlayerSo::takeComboSkill(int skillId) {
    constexpr int COMBO_LENGTH = 4;
    constexpr double COMBO_PAUSE = 2;
    auto& timers = game().timerManager();
    // Each attack, combo or not, starts the two-second pause again. An old timer left running
    // would set the step back in the middle of a combo.
    timers.removeTimer(_comboTimer);
    _comboTimer = timers.delayToTime({this, [this] { _comboStep = 0; }}, COMBO_PAUSE);
    if (!SkillConsts::NormalSkillIdDic.contains(skillId)) return skillId;
    return getStartNormalSkillId() + std::exchange(_comboStep, (_comboStep + 1) % COMBO_LENGTH);
}

void MainPlayerSo::onAttackComplete(const Callback<>& onComplete) {
    // The caller's callback runs first, since the idle below would otherwise cut into what it
    // expects to find. The queue comes last, from an idle state that can accept an order.
    onComplete();
    doIdle();
    if (isAttackBreakingOff()) return;
    // The player attacks on by itself only if nobody steers, nothing is queued and a target is
    // left. If the automatic skill declines, the queue is asked after all.
    const bool goesOnByItself =
        !HudController::get().isJoystickStartMove() && CommandQueueUtil::getCommandNum() == 0 && !getTargetID().empty();
    if (goesOnByItself && OnHookController::get().tryAutoSkillOnce()) return;
    doCacheCommand(true);
}

bool MainPlayerSo::isForbidSkill() const {
    return getVo()->isForbidSkill();
}

// Moving.

void MainPlayerSo::doMove(engine::Vec2 point, Callback<> onComplete, std::optional<double> speed, MoveType) {
    ConvoyController::get().setTipTag(false);
    // A new walk replaces whatever was waiting. This must come before the move, so that its
    // completion does not find old orders.
    CommandQueueUtil::clearCommand();
    PlayerSo::doMove(point, std::move(onComplete), speed);
    // The server is told of a normal move whatever type was passed in, as the last parameter is
    // not used.
    SceneController::sendMapPlayermove(BattleConsts::ROLE_MOVE_TYPE_NORMAL, {point}, getTargetID());
}

void MainPlayerSo::doRockerMove(engine::Vec2 point) {
    // Leaves the queue alone and sends no report of its own, unlike doMove.
    if (getCanChangeToMove()) PlayerSo::doMove(point, {this, [] {}});
}

void MainPlayerSo::doJump(engine::Vec2 point, bool isDouble, Callback<> onComplete) {
    doJump(point, isDouble, std::move(onComplete), false);
}

void MainPlayerSo::doJump(engine::Vec2 point, bool isDouble, Callback<> onComplete, bool fromJumpPoint) {
    // A jump begun at a jump point cannot be turned into a double jump on the way, which would
    // take the player off its fixed course.
    if (!getCanChangeToJump() || (isDouble && _jumpPointFlag && isJumpState())) return;
    _jumpPointFlag = fromJumpPoint;
    PlayerSo::doJump(point, isDouble, {this, [this, onComplete = std::move(onComplete)] { onLanded(onComplete); }});
    const MoveType jumpType = isDouble ? BattleConsts::ROLE_MOVE_TYPE_DOUBLE_JUMP : BattleConsts::ROLE_MOVE_TYPE_JUMP;
    // The step gives the server the place of take-off, and the move after it the landing point.
    SceneController::sendMapPlayermovestep(getPosition(), jumpType);
    SceneController::sendMapPlayermove(jumpType, {point});
    _appearance->playJumpStartSound();
}

void MainPlayerSo::onLanded(const Callback<>& onComplete) {
    _jumpPointFlag = false;
    // If a queued order takes over, onComplete is not called.
    if (!doCacheCommand(false)) orIdle(onComplete)();
    _appearance->playJumpEndSound();
}

void MainPlayerSo::doFly(engine::Vec2 point, Callback<> onComplete) {
    PlayerSo::doFly(point, std::move(onComplete));
    _appearance->playJumpStartSound();
}

void MainPlayerSo::doRush(engine::Vec2 point, Callback<> onComplete) {
    PlayerSo::doRush(point, std::move(onComplete));
    startFastMoveCd();
}

void MainPlayerSo::startFastMoveCd() {
    _fastMoveNextTime = GameData::get().getServerTime() + toInt(BattleConsts::ROLE_FAST_MOVE_NORMAL_CD);
}

// Asking has a side effect: _nextMustFastMove is used up even when the answer is no, so one forced
// rush allows one question. The distance may equal the lower bound but must stay below the upper
// one. With grids 20 long, a forced rush needs at least 60.
bool MainPlayerSo::getCanFastMove(engine::Vec2 targetPoint, double extraRadius) {
    constexpr int SHORTEST_FORCED_RUSH = 3;
    const int shortest =
        std::exchange(_nextMustFastMove, false) ? SHORTEST_FORCED_RUSH : BattleConsts::FAST_MOVE_MIN_DIS;
    const double distance = Math::distance(getPosition(), targetPoint);
    return GameData::get().getServerTime() >= _fastMoveNextTime && distance >= shortest * BattleConsts::GRID_LENGTH &&
           distance < BattleConsts::ROLE_FAST_MOVE_LENGTH * BattleConsts::GRID_LENGTH + extraRadius &&
           SkillController::getModel().getWarSkillList().empty();
}

void MainPlayerSo::forceSyncMoveStep() {
    SceneController::sendMapPlayermovestep(getPosition(), BattleConsts::ROLE_MOVE_TYPE_NORMAL);
}

void MainPlayerSo::setIsAutoFindingState(bool isAutoFinding) {
    // Listeners hear of real changes only, not of the same value set again.
    if (std::exchange(_isAutoFinding, isAutoFinding) != isAutoFinding) fireGlobalEvent(Event::BehaviorChange{});
}

bool MainPlayerSo::isForbidMove() const {
    return getVo()->isForbidMove();
}

bool MainPlayerSo::isForbidJump() const {
    return getVo()->isForbidJump();
}

// Stopping.

void MainPlayerSo::doForceIdle() {
    resetTargetID();
    // Emptied here because doRelive does so only for a dead player.
    CommandQueueUtil::clearCommand();
    doRelive();
}

void MainPlayerSo::doDied(Callback<> onComplete) {
    constexpr double AUTO_RELIVE_DELAY = 0.5;
    constexpr int AT_REVIVAL_POINT = 0;
    PlayerSo::doDied(std::move(onComplete));
    OnHookController::get().stopOnHook();
    auto& timers = game().timerManager();
    // One death may be reported several times.
    timers.removeTimer(_reliveTimer);
    // Each report starts the half second anew: two reports 0.3 seconds apart send one request, 0.8
    // seconds after the first. With the setting off, no request is made here.
    if (SettingController::getModel().getValue(SettingDefine::AutoTP)) {
        _reliveTimer = timers.delayToTime({this, [] { ReliveController::get().reqPlayerRelive(AT_REVIVAL_POINT); }},
                                          AUTO_RELIVE_DELAY);
    }
    CommandQueueUtil::clearCommand();
    resetMovePath();
}

void MainPlayerSo::doRelive() {
    // Every order refused while he lay dead waits in the queue, and would take the revived player back to it. One
    // who only stands up again keeps his, as a new map's player does what was asked on the way there.
    if (isDiedState()) CommandQueueUtil::clearCommand();
    PlayerSo::doRelive();
}

bool MainPlayerSo::doDizzy() {
    if (getCanChangeToDizzy()) return PlayerSo::doDizzy();
    // The stun waits in the queue and begins when doCacheCommand reaches it, unless stopDizzy
    // removes it first.
    CommandQueueUtil::addCommand(Command::Dizzy{});
    return false;
}

void MainPlayerSo::stopDizzy() {
    // A stun that ends before it could begin would otherwise begin later, and never end.
    CommandQueueUtil::removeDizzyCommands();
    PlayerSo::stopDizzy();
    doCacheCommand(true);
}

// Gathering.

namespace {

// Null if there is no scene view, no such object in it, or the object is not a monster.
Ptr<MonsterVo> gatherable(const std::string& targetId) {
    const auto view = SceneView::instance();
    const auto target = view ? view->getObject(targetId) : nullptr;
    return target ? target->getVo().as<MonsterVo>() : nullptr;
}

}  // namespace

bool MainPlayerSo::sendGatherCMD(const std::string& targetId) {
    // What has gone, as on the way to it, is not chosen.
    const auto monster = gatherable(targetId);
    if (!monster) return false;
    setTargetID(targetId);
    _askedGather = targetId;
    // The kind is noted now, since the monster may have gone by the time the answer comes and
    // could no longer be asked.
    _askedGatherKind = monster->getConfigID();
    SceneController::sendBattleSkill(monster->getCollectSkillId(), monster->getPosition(), getPosition(), {targetId});
    return true;
}

void MainPlayerSo::onGatherAnswered(const std::string& targetId, bool begins) {
    // The request stays on record when gathering begins, so that the closing answer can still be
    // matched to it.
    if (begins) return doGather(targetId);
    TipController::get().hideProgress();
    // The progress display is hidden for any target, but only the one asked for last may lead to a
    // new search.
    if (targetId != _askedGather) return;
    _askedGather.clear();
    const int kind = std::exchange(_askedGatherKind, 0);
    // Told over with the thing gone from sight, the gathering was another's.
    if (kind != 0 && !gatherable(targetId)) SceneController::get().playerGatherTask(kind);
}

void MainPlayerSo::doMovePathAndGather(std::vector<PathPoint> path, const std::string& targetId) {
    const auto monster = gatherable(targetId);
    // Read before the walk and carried along, because the monster may vanish on the way. Zero
    // means it was unknown from the start, and then no other of its kind is sought.
    const int kind = monster ? monster->getConfigID() : 0;
    doMovePath(std::move(path), {this, [this, targetId, kind] {
                                     // Left standing with nothing to do, the player would wait for ever.
                                     if (!sendGatherCMD(targetId) && kind != 0)
                                         SceneController::get().playerGatherTask(kind);
                                 }});
}

GatherInfo MainPlayerSo::getGatherInfo() const {
    // The cast holds only in the gather state; in others an empty GatherInfo is returned.
    return isGatherState() ? getStates().getCurState().as<GatherState>()->getGatherInfo() : GatherInfo();
}

// Changing the map.

void MainPlayerSo::doChangeMapFlyUp(Callback<> onComplete, ChangeMapFlyType flyType) {
    // Stored outside this object, so that getHasChangeMapFly answers true for the player object of
    // the next map.
    PendingChangeMapFly::get().type = flyType;
    doIdle();
    _appearance->playJumpStartSound();
    const auto onVanished = [this, onComplete = std::move(onComplete)] {
        doIdle();
        onComplete();
    };
    forceState(States::ChangeMapUp, CompletionArgs{{this, onVanished}});
}

void MainPlayerSo::doChangeMapFlyDown(Callback<> onComplete, double delay) {
    doIdle();
    const auto onAppeared = [this, onComplete = std::move(onComplete)] {
        // The event is sent in either case, but onComplete only runs if no queued order has taken
        // over.
        if (!doCacheCommand(true)) onComplete();
        fireGlobalEvent(Event::ChangeMapDown{});
    };
    changeState(States::ChangeMapDown, ChangeMapDownArgs{{this, onAppeared}, delay});
    // Cleared after the state change, so that code run during it still sees the flight as pending.
    PendingChangeMapFly::get().type = ChangeMapFlyType::None;
}

void MainPlayerSo::doFlyIntoMap(Callback<> onComplete) {
    changeState(States::FlyIntoMap, CompletionArgs{orIdle(std::move(onComplete))});
}

bool MainPlayerSo::getHasChangeMapFly() const {
    return PendingChangeMapFly::get().type != ChangeMapFlyType::None;
}

// The target.

void MainPlayerSo::setTargetID(std::string id) {
    // The order matters: the old target is unmarked first, then the id changes, and only then can
    // markTarget look up the new object by it.
    releaseTarget();
    PlayerSo::setTargetID(std::move(id));
    markTarget();
    fireGlobalEvent(Event::MainPlayerTargetChange{});
}

void MainPlayerSo::releaseTarget() {
    _targetWatch.dropCallbacks();
    // Emptied in the same step, so the mark is taken off once even if this is called again.
    if (const auto target = std::exchange(_markedTarget, {})) target->setChoosed(false);
}

void MainPlayerSo::markTarget() {
    _markedTarget = getTargetObject();
    // An id may name nothing in the scene. It is kept all the same, but nothing is marked or
    // watched.
    if (!_markedTarget) return;
    _markedTarget->setChoosed(true);
    // Leaving view, dying, hiding and cloaking all end the choice, so the player does not hold on
    // to a target it can no longer fight.
    const auto letGo = [this] { resetTargetID(); };
    const auto vo = _markedTarget->getVo();
    vo->addEventListener<ObjectEvent::UnRegisterToAoi>(&_targetWatch, letGo);
    vo->addEventListener<ObjectEvent::ActorDied>(&_targetWatch, letGo);
    vo->addEventListener<ObjectEvent::EnterHideArea>(&_targetWatch, letGo);
    vo->addEventListener<ObjectEvent::InCloakingBuff>(&_targetWatch, letGo);
}
