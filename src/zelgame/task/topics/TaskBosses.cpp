/*
 * Starts the team's loop task and brings the player to the bosses that a team, a bounty or a
 * branch task calls up. A boss is found in the scene by whom it belongs to, the team's id or the
 * player's. One that stands there is attacked at once; otherwise the player is sent to the
 * target's point and gathers there on arrival. The leader goes to the task and gathers, while a
 * member is sent to his leader or told that only the leader may gather.
 */
#include "zelgame/task/topics/TaskBosses.h"

#include <span>

#include "core/utils/Common.h"
#include "schema/monster.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/trump/TrumpController.h"

namespace {

// Gathers one thing at most: the ids are tried in the order given, and the first with a gather
// target in the scene ends the search. An empty list does nothing.
void gatherFirstPresent(std::span<const int> collectIds) {
    for (const int id : collectIds) {
        if (!TargetController::getGatherTarget(id).empty()) return SceneController::get().playerGatherTask(id);
    }
}

// A leader whose position is unknown, or no leader at all, leaves out the journey but not the
// request to follow.
void joinTeamLeader() {
    auto& team = TeamController::get();
    const auto leader = TeamController::getModel().getLeader();
    if (leader && leader->getPos()) {
        if (team.checkDistanceWithLeader()) {
            team.reqFlyToLeader(leader->getMapId(), *leader->getPos());
        } else {
            SceneController::get().mainPlayerMoveTo(leader->getMapId(), *leader->getPos());
        }
    }
    if (!team.getSceneFollowState()) team.reqTeamFollowState(1);
}

// Without a team the loop is walked to like any other task, and the last step is left out. A
// member never goes to the task itself, only to his leader.
void startTeamLoop(int taskId) {
    auto& team = TeamController::get();
    if (!team.isHasTeam()) return TaskController::gotoTaskTarget(taskId);
    if (team.isSelfLeader()) {
        TaskController::gotoTaskTarget(taskId);
        if (team.checkMemberOnLine()) task::summonTeam(false);
    } else {
        joinTeamLeader();
    }
    TrumpController::get().closeEnter();
}

// The ids are taken by value and moved into the arrival callback, which runs after this call has
// returned.
void callOwnBoss(const TaskContentEntry& target, TravelMode mode, std::vector<int> collectIds) {
    if (const auto boss = TaskBosses::findOwnBoss()) return TaskBosses::attackTeamBoss(*boss);
    TaskController::gotoTaskPos(target.map_id, engine::Vec2(target.xpos, target.ypos),
                                task::owned([ids = std::move(collectIds)] { gatherFirstPresent(ids); }), mode);
}

}  // namespace

// The id is settled before the question is put and captured by value, so the answer starts the
// task that was current when it was asked. `onStarted` runs after the start, and not at all while
// the question is unanswered.
void TaskBosses::doTeamTask(Callback<> onStarted) {
    GuideController::get().setGuideState(false);
    const int taskId = hasTeamTask() ? task::model().getTeamTaskID() : task::teamLoopId();
    const auto start = [taskId, onStarted = std::move(onStarted)] {
        startTeamLoop(taskId);
        if (onStarted) onStarted();
    };
    if (!TeamController::get().isSelfLeader() || TeamController::get().checkMemberFull()) return start();
    TipController::get().showConfirmWithNomoreHint("gotoTeamTask", lang(text::TeamLoopShortHandedAsk),
                                                   task::owned(start));
}

void TaskBosses::showTeamTask() {
    fireGlobalEvent(Event::StartTeamTask{});
}

bool TaskBosses::hasTeamTask() {
    return task::model().getTeamTaskID() != 0;
}

bool TaskBosses::isCollectToTeamTask(int collectId) {
    return Common::IsInList(TaskDefine::TeamTaskCollectID, collectId);
}

bool TaskBosses::checkTeamTaskCollected(int collectId) {
    if (!isCollectToTeamTask(collectId)) return true;
    const auto row = ConfigManager::findMonster(collectId);
    // No monster row, another `summon_id` or no team task refuses the gathering silently; the
    // refusals below are told to the player.
    if (!row || row->summon_id != 1 || !hasTeamTask()) return false;
    const bool isLeader = TeamController::get().isSelfLeader();
    // A boss that still stands keeps even the leader from calling up another.
    if (isLeader && !findTeamBoss()) return true;
    task::tell(lang(isLeader ? text::DefeatTeamBossFirst : text::OnlyLeaderGathers));
    return false;
}

Ptr<BaseSo> TaskBosses::findTeamBoss() {
    const auto teamId = std::to_string(TeamController::getModel().getSelfTeamID());
    return SceneController::getMonsterByBelongInfo(BattleConsts::teamType, teamId);
}

Ptr<BaseSo> TaskBosses::findOwnBoss() {
    return SceneController::getMonsterByBelongInfo(BattleConsts::personType, MainPlayData::get().getPlayerId());
}

bool TaskBosses::isAttackBoss() {
    const auto boss = findTeamBoss();
    return boss && boss->getId() == SceneController::getMainPlayerTargetId();
}

// `isAttackBoss` compares the boss with the player's target id, so the target is set along with
// the attack.
void TaskBosses::attackTeamBoss(const BaseSo& boss) {
    SceneController::get().setMainPlayerTargetId(boss.getId());
    SceneController::get().playerClickAttack(boss.getId());
}

void TaskBosses::doCallTeamBoss(const TaskContentEntry& target, bool isForced) {
    auto& team = TeamController::get();
    // The ring is a team's: one without a team is shown the hall where he finds one, as the loop's own record shows
    // it, rather than sent to the stones that only a leader may touch.
    if (!team.isHasTeam()) return showTeamTask();
    const bool isLeader = team.isSelfLeader();
    if (isLeader && team.isFreedomTeam()) team.reqTeamTevieMission(TeamDefine::TabID::LOOK);
    if (isLeader) team.reqChangeTeamState(1);
    // A forced call passes over a boss that already stands and walks to the stones all the same.
    if (const auto boss = findTeamBoss(); boss && !isForced) return attackTeamBoss(*boss);
    // A member who already follows gets no walk of his own; one who does not follow walks there
    // and is told on arrival that only the leader gathers.
    if (!isLeader && team.getSceneFollowState()) return;

    // Auto-fight would turn the walk to the stones aside to the monsters about it, and its arrival would never come.
    task::stopAutoBattle();
    task::state().isOnRoad = true;
    // Leadership is asked again on arrival, as it may have changed hands during the walk.
    const auto onArrival = [] {
        if (!TeamController::get().isSelfLeader()) return task::tell(lang(text::OnlyLeaderGathers));
        gatherFirstPresent(TaskDefine::TeamTaskCollectID);
    };
    SceneController::get().mainPlayerMoveTo(
        target.map_id, engine::Vec2(target.xpos, target.ypos),
        {.onArrival = task::owned(onArrival), .autoFind = true, .fly = target.map_id != MainPlayData::get().mapId});
}

// A bounty without a row gives an empty list: the player still goes to the point, but gathers
// nothing there.
void TaskBosses::doBountyCollectBoss(const TaskContentEntry& target, TravelMode mode) {
    const auto bounty = ConfigManager::getBountyCfg(target.index);
    callOwnBoss(target, mode, bounty ? std::vector{bounty->collect_id} : std::vector<int>());
}

void TaskBosses::doCallBranchBoss(const TaskContentEntry& target, TravelMode mode) {
    callOwnBoss(target, mode, {TaskDefine::BranchTaskCollectID.begin(), TaskDefine::BranchTaskCollectID.end()});
}
