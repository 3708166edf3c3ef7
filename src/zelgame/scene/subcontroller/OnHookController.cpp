/*
 * Runs auto-battle as a repeated step that finds a target, strikes it, or walks to the nearest
 * monster point. startOnHook stores what to hunt and arms the stepping; update then limits the
 * pace and act decides what one step does. Targets found to be out of reach are remembered and
 * left out of later searches until something moves. The on flag, the step entry and the walking
 * flag are separate: stopOnHook clears the first two, while switchOff and backLogin also clear the
 * third.
 */
#include "zelgame/scene/subcontroller/OnHookController.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/scene.h"
#include "texts/common.h"
#include "texts/scene_control.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/relive/ReliveController.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/scene_objects/MainPlayerAppearance.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/AttackRules.h"
#include "zelgame/scene/subcontroller/HookTargetSearch.h"
#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/scene/utils/CommandQueueUtil.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/skill/model/SkillModel.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double HOOK_STEP_INTERVAL = 0.1;
constexpr double HOOK_ANNOUNCE_DELAY = 0.01;
constexpr double PLAY_MODE_START_DELAY = 0.3;
constexpr double AREA_WAR_POINT_RADIUS = 400;

bool isSkillSlotOn(int position) {
    return static_cast<bool>(ModelManager::getModel<SettingModel>().getValue(SettingDefine::skillKey(position)));
}

void announceHook(bool isOn) {
    fireGlobalEvent(Event::MainPlayerActionChanged{isOn, HudDefine::ActionAutoFighting});
}

// Left out for a player in a tank in the area war, even with the slot on and the skill ready.
void tryXPPetCall(MainPlayerSo& player) {
    const bool isTank = MapTypeUtil::isInAreaWarMap() && AreaWarController::get().isTankState();
    if (isSkillSlotOn(SkillConsts::XP_SKILL_POS) && !isTank && MainPlayerStateUtil::getXpSkillCanPlay()) {
        player.appearance().doXPPetCall();
    }
}

}  // namespace

void OnHookController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ResetOnHookData>([this] {
        resetMonsterPoints();
        _outOfReach.clear();
        if (MapTypeUtil::isInAreaWarMap()) stopOnHook();
    });
    addGlobalEventHandler<Event::MainPlayerRelive>([this](const auto& event) { onRelive(event.reliveType); });
    addGlobalEventHandler<Event::UpdateAreaWarTotemBelong>(&OnHookController::refreshTotemPoint);
    addGlobalEventHandler<Event::ClickMap>(&OnHookController::onClickMap);
}

// The model is replaced before the points are loaded, because it holds them; the other way round
// they would be lost.
void OnHookController::enterScene() {
    _model = {};
    _outOfReach.clear();
    resetMonsterPoints();
}

// Auto-battle stays switched on: update does nothing while offline, so the steps go on once the
// connection is back.
void OnHookController::disconnect() {
    const auto player = SceneController::getMainPlayerSo();
    if (_isAutoBattle && player && !player->isChangeMapFlyState()) player->doForceIdle();
}

void OnHookController::backLogin() {
    if (_isAutoBattle) stopOnHook();
    _isWalkingToPoint = false;
}

// True only when this call switches auto-battle on. If it is on already, the call still replaces
// the kinds and appointed ids and rearms the start, but announces nothing and returns false. While
// the player follows a team leader nothing changes.
bool OnHookController::startOnHook(std::optional<double> delay, std::vector<HookTargetKind> kinds,
                                   std::vector<std::string> appointedIds) {
    if (TeamController::get().getSceneFollowState()) {
        TipController::get().showMsgOnNode(lang(text::BusyFollowingLeader));
        return false;
    }
    if (const auto player = SceneController::getMainPlayerSo()) player->setMustFastMove();
    _kinds = kinds.empty() ? std::vector{HookTargetKind{}} : std::move(kinds);
    _appointedIds = std::move(appointedIds);
    const auto monsters =
        std::find_if(_kinds.begin(), _kinds.end(), [](auto entry) { return entry.kind == ObjectType::Monster; });
    // Lets targetSoFilter recognise a target the player already has before any search has run.
    if (monsters != _kinds.end()) _wantedTemplate = monsters->templateId;

    const bool wasOn = std::exchange(_isAutoBattle, true);
    arm(delay);
    if (wasOn) return false;
    // Runs a moment later and so checks the flag again; after a stop in between, OnHookStart would
    // otherwise come behind OnHookEnd.
    const auto announce = [this] {
        if (!_isAutoBattle) return;
        fireGlobalEvent(Event::OnHookStart{});
        fireGlobalEvent(Event::BehaviorChange{});
        announceHook(true);
    };
    game().timerManager().delayToTime({this, announce}, HOOK_ANNOUNCE_DELAY);
    return true;
}

// A mixed list gives false even if it holds this monster.
bool OnHookController::isHunting(int monsterId) const {
    return _isAutoBattle && _kinds.size() == 1 && _kinds.front().kind == ObjectType::Monster &&
           _kinds.front().templateId == monsterId;
}

// The first map type that matches decides. The order in a list is the order of search, so in a dup
// monsters come before players and players before things to gather. Defending the goddess only
// sends an event and returns false.
bool OnHookController::startHookByCondition() {
    using namespace MapTypeUtil;
    constexpr HookTargetKind MONSTERS{ObjectType::Monster}, PLAYERS{ObjectType::Player}, THINGS{ObjectType::Collect};
    // The points loaded on entering come from the scene's configuration, so the totem's is brought
    // up to date before the first step.
    if (isInAreaWarMap()) refreshTotemPoint();
    if (isInCrossMulPvp() || isInAreaWarMap()) return startOnHook(PLAY_MODE_START_DELAY, {MONSTERS, PLAYERS});
    if (isInHuaShan() || isInDup()) return startOnHook(PLAY_MODE_START_DELAY, {MONSTERS, PLAYERS, THINGS});
    if (isInPeakCompetitionSingleCombat()) return startOnHook(PLAY_MODE_START_DELAY, {PLAYERS});
    if (!isInDefendGoddess()) return startOnHook();
    fireGlobalEvent(Event::OnHookInDefendGoddess{});
    return false;
}

// Switching the display off and unscheduling happen even when auto-battle is off; the end events
// go out only on a real change.
void OnHookController::stopOnHook() {
    announceHook(false);
    unschedule();
    if (!std::exchange(_isAutoBattle, false)) return;
    fireGlobalEvent(Event::OnHookEnd{});
    fireGlobalEvent(Event::BehaviorChange{});
}

void OnHookController::switchOff() {
    // Read before stopOnHook, which clears the flag.
    const bool wasOn = _isAutoBattle;
    stopOnHook();
    const auto player = SceneController::getMainPlayerSo();
    if (!wasOn || !player) return;
    _isWalkingToPoint = false;
    CommandQueueUtil::clearCommand();
    SceneController::get().resetMainPlayerTargetId();
    player->resetMovePath();
    // With the joystick in use the movement is the player's own and must go on.
    if (player->isMoveState() && !HudController::get().isJoystickStartMove()) player->doIdle();
}

void OnHookController::arm(std::optional<double> delay) {
    TimerManager& timers = game().timerManager();
    timers.removeTimer(_delayedStart);
    if (delay > 0) {
        _delayedStart = timers.delayToTime({this, &OnHookController::schedule}, *delay);
        return;
    }
    schedule();
    if (delay == 0) update(HOOK_STEP_INTERVAL);
}

void OnHookController::schedule() {
    // A second entry would overwrite the id of the first, which could then no longer be removed.
    if (_stepEntry != 0) return;
    _stepEntry = game().timerManager().addEachFrame({this, &OnHookController::update});
    fireGlobalEvent(Event::BehaviorChange{});
}

void OnHookController::unschedule() {
    // Setting the entry to 0 is what lets a later schedule add a new one.
    game().timerManager().removeEachFrame(std::exchange(_stepEntry, 0));
    game().timerManager().removeTimer(_delayedStart);
}

void OnHookController::update(double dt) {
    if (!GameData::get().isOnLine() || HudController::get().isJoystickStartMove() || getModel().getIsChangeMapLoading())
        return;
    _sinceLastStep += dt;
    if (_sinceLastStep < HOOK_STEP_INTERVAL) return;
    // The remainder is dropped, not carried over: with frames of 0.03 the step falls on the
    // fourth, at 0.12, and one frame of 0.5 gives one step, not five.
    _sinceLastStep = 0;
    if (MainPlayerStateUtil::getHasMainPlayer() && !MainPlayerStateUtil::getPlayerIsChangingMap()) act();
}

// Relies on update having checked that there is a main player. An idle player leaves a safe area
// first, then checks its target or looks for one; a busy player is left alone unless it is walking
// to a point.
void OnHookController::act() {
    MainPlayerSo& player = *SceneController::getMainPlayerSo();
    Ptr<BaseSo> target = SceneController::getMainPlayerTarget();
    if (!player.isIdleState()) {
        // Only in the play modes does the player fight on its way to a hang point.
        if (!_isWalkingToPoint || !player.isMoveState() || player.getIsInSafeArea() || MapTypeUtil::isInNormalMap())
            return;
        if (target) return strikeWhileWalking();
        target = autoSelectTarget();
    } else if (player.getIsInSafeArea()) {
        return tryFindMonsterPoint();
    } else if (target) {
        target = targetSoFilter(*target);
    } else {
        target = autoSelectTarget();
        if (!target) tryFindMonsterPoint();
    }
    if (!target) return;
    player.setTargetID(target->getId());
    tryAutoSkillOnce();
}

// The pause is counted in whole units of the device time: after a strike at 10, a call at 11 is
// skipped and one at 12 goes through. A rush skips the skill but still restarts the pause.
void OnHookController::strikeWhileWalking() {
    const std::int64_t now = GameData::getDeviceTime();
    if (now - _lastMovingStrike <= 1) return;
    if (!MainPlayerStateUtil::getPlayerIsRush()) tryAutoSkillOnce();
    _lastMovingStrike = now;
}

// Tries the kinds in their order and stops at the first that yields a target, so a later kind
// counts only when the earlier ones find nothing.
Ptr<BaseSo> OnHookController::autoSelectTarget() {
    const std::vector<std::string> outOfReach = outOfReachIds();
    for (const HookTargetKind& entry : _kinds) {
        // Left at the entry that found the target, for targetSoFilter to compare with on later
        // steps.
        _wantedTemplate = entry.templateId;
        const auto target = TargetController::getOnHookTarget({.kind = entry.kind,
                                                               .templateId = entry.templateId,
                                                               .appointedIds = _appointedIds,
                                                               .outOfReachIds = outOfReach});
        if (target) return target;
    }
    return nullptr;
}

// Notes where both stood, since outOfReachIds judges by movement, and drops the target so that the
// next step searches anew.
void OnHookController::passOver(const BaseSo& target) {
    const auto player = SceneController::getMainPlayerSo();
    _outOfReach[target.getId()] = {target.getPosition(), player ? player->getPosition() : engine::Vec2{}};
    SceneController::get().resetMainPlayerTargetId();
}

// Forgets an entry once the object is gone, the target has moved at all, or the player is more
// than one grid length from where it stood. Until then the id stays barred; otherwise a standing
// player would pick the same nearest target again and again.
std::vector<std::string> OnHookController::outOfReachIds() {
    const auto player = SceneController::getMainPlayerSo();
    std::erase_if(_outOfReach, [&](const auto& entry) {
        const auto& [id, noWay] = entry;
        const auto object = SceneView::instance()->getObject(id);
        const bool hasMoved = player && player->getPosition().distance(noWay.player) > BattleConsts::GRID_LENGTH;
        return !object || object->getPosition() != noWay.target || hasMoved;
    });
    std::vector<std::string> ids;
    for (const auto& [id, point] : _outOfReach) ids.push_back(id);
    return ids;
}

// Keeps the current target if it will do, else looks for another, else sets off for a monster
// point and returns null.
Ptr<BaseSo> OnHookController::targetSoFilter(BaseSo& target) {
    // Without the test for 0, a player as target would count as wanted whenever any template will
    // do, because templateOf gives 0 for it too.
    const bool isWanted = _wantedTemplate != 0 && HookTargetSearch::templateOf(target) == _wantedTemplate;
    if (isWanted || AttackRules::canAttack(target)) return &target;
    if (target.getIsInSafeArea()) SceneController::get().resetMainPlayerTargetId();
    // Checked again because the search lets things to gather through without asking canAttack.
    if (const auto next = autoSelectTarget(); next && AttackRules::canAttack(*next)) return next;
    tryFindMonsterPoint();
    return nullptr;
}

// Returns whether the target could be reached. A gathering already under way counts as reached and
// isn't started again.
bool OnHookController::tryAutoSkillOnce() {
    const auto target = SceneController::getMainPlayerTarget();
    if (!target || !AttackRules::canAttack(*target)) return false;
    const auto skillId = MainPlayerStateUtil::getPlayerCurSkillId();
    if (!skillId) {
        log_info("no skill can be use");
        return false;
    }
    SceneView& view = *SceneView::instance();
    bool isReachable = true;
    if (!target->isCollectType()) {
        tryXPPetCall(*view.getMainPlayer());
        isReachable = view.playerAttack(*skillId, target->getId());
    } else if (!MainPlayerStateUtil::getPlayerIsGather()) {
        isReachable = view.playerGather(target->getId());
    }
    // Outside auto-battle the target is kept even when it can't be reached.
    if (!isReachable && _isAutoBattle) passOver(*target);
    return isReachable;
}

// Only casts during auto-battle count towards the turns that getAutoSkillList asks about.
void OnHookController::refreshSkillPosRef(int skillId) {
    if (_isAutoBattle) _model.countSentSkill(skillId, SkillModel::getSkillPosById(skillId));
}

// The result follows the order of OnHookSkillPosList, with the first skill of each slot whose turn
// it is. The normal attack needs no setting, so switching the other slots off doesn't remove it.
std::vector<int> OnHookController::getAutoSkillList() const {
    std::vector<int> skills;
    for (const int position : SkillConsts::OnHookSkillPosList) {
        const auto ids = findIn(ModelManager::getModel<SkillModel>().getSkillPosList(), position);
        const bool isAllowed = position == SkillModel::NORMAL_ATTACK_POS || isSkillSlotOn(position);
        if (ids && isAllowed && _model.isTurnOf(position)) skills.push_back(ids->front());
    }
    return skills;
}

// Needs a main player; the callers run inside act, which has one. Without any point the player
// stays where it is.
void OnHookController::tryFindMonsterPoint() {
    const auto point = _model.getNearestMonsterPoint(SceneController::getMainPlayerSo()->getPosition());
    if (!point) return;
    // Set before the move, so that an arrival reported during the call isn't overwritten. A
    // refused move clears it again, or act would take the player to be on its way.
    _isWalkingToPoint = true;
    const MoveOptions walk{.onArrival = {this, [this] { _isWalkingToPoint = false; }},
                           .radius = MapTypeUtil::isInAreaWarMap() ? AREA_WAR_POINT_RADIUS : 0};
    if (!SceneController::get().mainPlayerMoveTo(0, *point, walk)) _isWalkingToPoint = false;
}

// Old points are cleared even when there is no scene yet, so none carry over from the last one.
void OnHookController::resetMonsterPoints() {
    _model.clearMonsterPoints();
    const auto scene = getModel().getSceneInfo();
    if (!scene) return;
    for (const SceneMonsterPoint& point : scene->getSceneConfig()->monsterpoint) {
        _model.pushMonsterPoint(point.id, {point.posx, point.posy});
    }
}

// The totem is a place to go only while it isn't the player's own side's.
void OnHookController::refreshTotemPoint() {
    const AreaWarModel& war = ModelManager::getModel<AreaWarModel>();
    if (war.isTotemBelongSelf()) return _model.removeMonsterPoint(OnHookModel::AreaWarTotemMonsterPtId);
    if (const auto totem = war.getTotemConfig())
        _model.pushMonsterPoint(OnHookModel::AreaWarTotemMonsterPtId, {totem->x, totem->y});
}

// The first click shows a hint and opens a short window; a second click within it stops
// auto-battle.
void OnHookController::onClickMap() {
    if (!_isAutoBattle) return;
    TimerManager& timers = game().timerManager();
    if (_clickWindow != 0) {
        // Setting the id to 0 closes the window, since the removed timer no longer will. A
        // leftover id would make the next first click stop auto-battle.
        timers.removeTimer(std::exchange(_clickWindow, 0));
        return stopOnHook();
    }
    TipController::get().showMsgOnNode(lang(text::ClickAgainToStopAutoBattle));
    _clickWindow = timers.delayToTime({this, [this] { _clickWindow = 0; }}, BattleConsts::CLICK_MAP_CANCEL_HOOK_TIME);
}

// Coming back at the birth point in the boss family map ends auto-battle. Elsewhere, except in the
// two war maps, it starts whether or not it was on before.
void OnHookController::onRelive(int reliveType) {
    if (MapTypeUtil::isInBossFamily() && reliveType == ReliveType::BIRTH_POINT) return stopOnHook();
    if (!MapTypeUtil::isInAreaWarMap() && !MapTypeUtil::isInExtraterritorialWar()) startHookByCondition();
}
