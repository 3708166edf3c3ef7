/*
 * Turns events of the game into the next step of a task. An acceptance is sorted by the kind of
 * task, and most kinds end in `goOnWith`, which continues the next task and remembers it briefly
 * for the end of an XP skill. A finished task leads back to its receiver or simply goes on, and
 * flights and bounty dungeons leave an id that a later map change takes up. These waiting ids lie
 * in the shared auto-do state and are taken out with `std::exchange`, so that one event uses them
 * up.
 */
#include "zelgame/task/topics/TaskContinuation.h"

#include "params/task.h"
#include "platform/base/Numbers.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/task/topics/TaskStep.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

/// For so long, the end of an XP skill repeats what it may have interrupted.
constexpr double AUTO_CONTINUE_WINDOW = 2;
/// Time to pick up what a summoned boss has dropped.
constexpr double LOOTING_SECONDS = 2;
// Seconds that the question whether to go on with a loop counts down.
constexpr int CONTINUE_ASK_SECONDS = 10;
constexpr int ESCORT_PET_LEVEL = 3;

// A task without a guide row goes on by itself. One with a row does so only when its `autotask`
// list has two entries or more; an empty list or a single entry holds it back.
bool checkAutoDo(int taskId) {
    const auto guide = ConfigManager::getTaskGuide(taskId);
    return !guide || guide->autotask.size() >= 2;
}

/// Enters the dungeon in which the task's story is told, if it has one.
bool checkShowDupStroy(int taskId) {
    const auto guide = ConfigManager::getTaskGuide(taskId);
    // The first entry of `teach` names the kind of guide and the second the dungeon. `nth` counts
    // from 1, so position 2 is the one after `front()`.
    if (!guide || guide->teach.size() < 2 || guide->teach.front() != GuideDefine::GuideStoryType::dupStoryType)
        return false;
    DupMainController::get().requestEnterDup(nth(guide->teach, 2));
    return true;
}

/// A task goes on only while the player is busy with its kind.
bool checkContinueTaskType(int type) {
    const int current = task::state().curTaskId;
    // A team task passes whatever the current kind is, since `continueTeam` makes the stricter
    // check that the accepted task is itself the current one.
    return current != 0 && (type == TaskKind::Team || TaskRecords::typeOf(current) == type);
}

// The id is set before the task goes on and cleared two seconds later. An XP skill that ends after
// one second continues the task again; one that ends after three finds 0.
void goOnWith(int taskId) {
    task::state().lastAutoTaskId = taskId;
    TaskController::continueTask(taskId);
    task::after(AUTO_CONTINUE_WINDOW, [] { task::state().lastAutoTaskId = 0; });
}

// Only the round whose number equals the system parameter asks the player. Were that 10, round 9
// would go straight on and round 10 would stop the fight and ask. A missing record goes on without
// asking.
void continueLoop(int acceptedId, int nextTaskID) {
    const auto record = task::recordOf(acceptedId);
    if (!record || record->cycle != ConfigManager::getSystemParam(param::AskToContinueRing))
        return goOnWith(nextTaskID);
    task::stopAutoBattle();
    TipController::get().showContinueTipView(lang(text::ContinueLoopAsk), task::owned([=] { goOnWith(nextTaskID); }),
                                             {},
                                             {.countdown = CONTINUE_ASK_SECONDS,
                                              .sureText = lang(text::ContinueLoop),
                                              .countdownSuffix = lang(text::ContinueLoopCountdown, "")});
}

// Both checks also act: one requests the dungeon, the other shows the story picture. They run
// ahead of the condition because `&&` would skip the second. The dungeon is looked up for the next
// task, the picture and the `autotask` rule for the accepted one.
void continueMain(int acceptedId, int nextId) {
    const bool entersDungeon = checkShowDupStroy(nextId);
    const bool isHeldByStory = TaskController::checkShowGuideStory(
        acceptedId, task::model().isFinished(acceptedId) ? TaskState::TaskDid : TaskState::TaskNotDo);
    TaskController::checkTaskNpcState();
    if (!entersDungeon && !isHeldByStory && checkAutoDo(acceptedId)) goOnWith(nextId);
}

// Only the leader goes on, and only with the task he is busy with; the members are summoned after
// he has set out.
void continueTeam(int acceptedId, int nextId) {
    if (acceptedId != task::state().curTaskId || !TeamController::get().isSelfLeader()) return;
    goOnWith(nextId);
    if (TeamController::get().checkNeedCallMember()) task::summonTeam();
}

/// A step that is done in a window waits for the player to open it.
void continueChain(int acceptedId, int nextId, int windowTarget) {
    // For example, an accepted task whose target is the window waits while it is unfinished; once
    // finished, or with another target, it goes on.
    if (task::targetOf(acceptedId).event != windowTarget || task::model().isFinished(acceptedId)) goOnWith(nextId);
}

void bringBack(const TaskRow& row, const TaskContentEntry& target) {
    task::stopAutoBattle();
    if (target.event == TaskTarget::BountyCommon) {
        fireGlobalEvent(Event::BountyDupFinish{});
        // The id waits here for the map change, where `onMapChange` continues the task.
        task::state().flyToTaskId = row.id;
        return;
    }
    const bool isBounty = row.type == TaskKind::Bounty;
    // A bounty is handed in where its target says, a branch task at the end NPC of its row. The
    // ids are copied, as the walk may start after the delay below, when `row` and `target` may be
    // gone.
    const auto go = [taskId = row.id, mapId = isBounty ? target.map_id : row.end_npc_scene,
                     npcId = isBounty ? target.submit_npc : row.end_npc] {
        // It may have been finished on the way to another, which must not be handed in in its place.
        task::state().curTaskId = taskId;
        TaskStep::visit(mapId, npcId, NpcAction::HandIn);
    };
    if (target.event == TaskTarget::BountyKillCollect) return task::after(LOOTING_SECONDS, go);
    go();
}

}  // namespace

void TaskContinuation::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::TaskAccept>([](const auto& event) { onTaskAccept(event.taskId); });
    addGlobalEventHandler<Event::TaskDid>([](const auto& event) { onTaskDid(event.taskId); });
    addGlobalEventHandler<Event::MapChange>([](const auto& event) { onMapChange(event.oldMapId); });
    addGlobalEventHandler<Event::UseFlyShoes>([] { onUseFlyShoes(); });
    addGlobalEventHandler<Event::MainPlayerSteered>([] { TaskController::leaveToThePlayer(); });
    addGlobalEventHandler<Event::ExitDrama>([] {
        // A chapter description that is shown after a drama takes the place of going on.
        if (!TaskController::checkShowChapterDesc(getModel().getMainTaskID())) TaskController::continueDoTask();
    });
    addGlobalEventHandler<Event::UseXpSkillEffectEnd>(
        [] { TaskController::continueTask(std::exchange(task::state().lastAutoTaskId, 0)); });
}

void TaskContinuation::onTaskAccept(int taskId) {
    const int type = TaskRecords::typeOf(taskId);
    // An acceptance that arrives for the main task just handed in is stale and must not start it
    // again.
    if (type == TaskKind::Main && taskId == task::state().lastSubmitTaskID) return;
    if (type == TaskKind::Null) return;
    if (GuideController::get().getGuideState()) {
        // Only one id is held, so a later acceptance replaces an earlier one. `takeUpHeldAccept`
        // runs it through this method again.
        task::state().acceptHeldByPrompt = taskId;
        return;
    }
    task::state().acceptHeldByPrompt = 0;
    if (!checkContinueTaskType(type)) return;
    const int nextId = getModel().getFirstTaskIDByType(type);
    // The kind has no task left, so the player returns to the main task.
    if (nextId == 0) return TaskController::continueTask(getModel().getMainTaskID());

    switch (type) {
        case TaskKind::Daily:
        case TaskKind::Guild: return continueLoop(taskId, nextId);
        case TaskKind::Main: return continueMain(taskId, nextId);
        case TaskKind::Team: return continueTeam(taskId, nextId);
        case TaskKind::PetReincarnation: return continueChain(taskId, nextId, TaskTarget::PetView);
        case TaskKind::GodPet: return continueChain(taskId, nextId, TaskTarget::PetMerge);
        case TaskKind::Branch:
            if (checkAutoDo(taskId)) goOnWith(nextId);
            return;
        case TaskKind::ExtraterritorialWar:
            if (taskId == TaskDefine::ExtraterritorialWarConvoyTaskId) task::setEscortPetLevel(ESCORT_PET_LEVEL);
            // This kind goes on with the accepted task itself, not with the first of its kind.
            return TaskController::continueTask(taskId);
        default: return;
    }
}

void TaskContinuation::takeUpHeldAccept() {
    // The id is cleared before the call because `onTaskAccept` may hold it again; clearing it
    // afterwards would lose it.
    if (const int taskId = std::exchange(task::state().acceptHeldByPrompt, 0)) onTaskAccept(taskId);
}

void TaskContinuation::onTaskDid(int taskId) {
    const auto row = ConfigManager::getTask(taskId);
    if (!row) return;
    // A main task's story line may take the place of the walk, which then follows from the line's close.
    const bool isHeldByStory = TaskController::checkShowGuideStory(taskId, TaskState::TaskDid);
    // The story has been dealt with by now, but a task no longer among the accepted ones leads
    // nowhere.
    if (!getModel().getAcceptTask(taskId)) return;
    if (TaskRecords::isBountyOrBranch(row->type)) return bringBack(*row, task::targetOf(taskId));
    if (row->type != TaskKind::Main && row->type != TaskKind::ExtraterritorialWar) return;
    task::stopAutoBattle();
    if (!isHeldByStory) TaskController::continueTask(taskId);
}

void TaskContinuation::onMapChange(int oldMapId) {
    // A follower or an escort leaves before the waiting id is taken, so it stays for a later map
    // change.
    if (TeamController::get().isSelfFollowState() || ConvoyController::get().isInConvoying()) return;
    const int taskId = std::exchange(task::state().flyToTaskId, 0);
    if (taskId == TaskDefine::TeamTaskID) {
        if (TeamController::get().getTeamMemberNum() > 1) task::summonTeam();
        return;
    }
    TaskController::checkTaskNpcState();
    TaskController::continueTask(taskId);
    if (oldMapId != 0) TaskController::checkShowChapterDesc(getModel().getMainTaskID());
}

void TaskContinuation::onUseFlyShoes() {
    const int taskId = std::exchange(task::state().useShoseFlyTaskId, 0);
    if (taskId == 0) return;
    TaskController::gotoTaskTarget(taskId, true, true);
    // The map change that follows the flight finds the id here and continues the same task.
    task::state().flyToTaskId = taskId;
}
