/*
 * Keeps the marks of the NPCs in step with the task records, and carries out what the player came
 * to an NPC for. The awaited NPC, the action and the task lie in the shared auto-do state; a click
 * or arrival at that NPC opens the acceptance, hands the task in or enters a bounty's dungeon. If
 * a window is open, an acceptance or hand-in is kept in `delayNpc` and replayed by
 * `replayNpcArrival` once no window is left. Marks go out as events, and `markNpc` drops ids that
 * name no NPC.
 */
#include "zelgame/task/topics/TaskNpcs.h"

#include "platform/base/Random.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

// Seconds between the NPC's greeting and the request for the dungeon.
constexpr double BOUNTY_DUNGEON_DELAY = 1;
constexpr std::array BOUNTY_THANKS{text::BountyThanks1, text::BountyThanks2, text::BountyThanks3};

/// Who takes back a task whose target may name someone.
int receiverOf(const TaskContentEntry& target, int usualNpc) {
    // In a talk task the target itself is the NPC. Otherwise a `submit_npc` of 0 falls back on the
    // usual one: with 0 and a usual NPC 12, the answer is 12.
    if (target.event == TaskTarget::NpcDialog) return target.id;
    return target.submit_npc > 0 ? target.submit_npc : usualNpc;
}

void markNpcsOf(const TaskRecord& record) {
    const auto row = ConfigManager::getTask(record.task_id);
    const bool isExtraterritorial = row->type == TaskKind::ExtraterritorialWar;
    const int receiver = TaskRecords::isBountyOrBranch(row->type)
                             ? receiverOf(TaskRecords::targetOf(record), row->end_npc)
                             : row->end_npc;
    if (record.is_finish == TaskState::TaskNotDo) {
        TaskNpcs::markNpc(receiver, NpcTaskMark::InProgress);
        if (isExtraterritorial) TaskNpcs::markNpc(row->start_npc, NpcTaskMark::None);
    } else if (TaskRecords::isOffered(record)) {
        TaskNpcs::markNpc(row->start_npc, NpcTaskMark::Offer);
    } else if (!isExtraterritorial) {
        // An extraterritorial task gets no hand-in mark; its NPCs are cleared only once it has
        // been submitted.
        TaskNpcs::markNpc(receiver, NpcTaskMark::HandIn);
    } else if (task::model().isTaskSubmit(record.task_id)) {
        TaskNpcs::markNpc(receiver, NpcTaskMark::None);
        TaskNpcs::markNpc(row->start_npc, NpcTaskMark::None);
    }
}

bool isLoopTeamMember() {
    return TeamController::getModel().isRingTeam() && !TeamController::get().isSelfLeader();
}

void handInAt(int npcId, int taskId) {
    const auto row = ConfigManager::getTask(taskId);
    if (!row) return;
    // A `showSubmit` of 1 hands the task in directly, without its window.
    if (row->showSubmit == 1) {
        TaskController::reqTaskSubmit(taskId);
    } else {
        TaskController::openTaskSubmitView(taskId);
    }
    if (TaskRecords::isBountyOrBranch(row->type) && task::targetOf(taskId).event == TaskTarget::NpcDialog)
        fireGlobalEvent(Event::TaskNPCTalk{npcId, lang(game().random().pick(BOUNTY_THANKS))});
}

void enterBountyDungeonAt(int npcId, int taskId) {
    if (TaskRecords::typeOf(taskId) != TaskKind::Bounty || !task::recordOf(taskId)) return;
    fireGlobalEvent(Event::TaskNPCTalk{npcId, lang(text::BountyDungeonGreeting)});
    // The exchange answers true while an entry is already under way. A second click within that
    // second repeats the greeting but requests no second dungeon.
    if (std::exchange(task::state().isEnteringDup, true)) return;
    // The dungeon's id is read now, as the task's record may have changed by the time the delay is
    // over.
    task::after(BOUNTY_DUNGEON_DELAY, [dupId = task::targetOf(taskId).id] {
        task::state().isEnteringDup = false;
        DupMainController::get().requestEnterDup(dupId);
    });
}

void actAtAwaitedNpc(int npcId) {
    AutoDoState& state = task::state();
    const NpcAction action = state.gotoNpcAction;
    const int taskId = state.curTaskId;
    if (action == NpcAction::None) return;
    // Returns before the awaited action is cleared, so the same NPC can be clicked again for the
    // dungeon.
    if (action == NpcAction::EnterBountyDungeon) return enterBountyDungeonAt(npcId, taskId);
    if (action == NpcAction::Accept && taskId == task::teamLoopId() && isLoopTeamMember())
        return task::tell(lang(text::OnlyLeaderTakesTask));
    // A hand-in whose request is on its way, or answered, is over: an arrival that came again while its dialog stood,
    // and waited for the dialog to close, would open it again for the task already handed in.
    const bool isHandedIn =
        action == NpcAction::HandIn && (TaskController::get().handIns().isHeld(taskId) || !task::recordOf(taskId));
    // A hand-in that is already over does not wait for the window but falls through, to have its
    // state cleared.
    if (!isHandedIn && game().ui().getHasUIOpening()) {
        state.delayNpc = npcId;
        return;
    }
    // Cleared before any window opens, so that the same arrival coming again finds no action. The
    // action and the task were copied above for use below.
    state.gotoNpcAction = NpcAction::None;
    state.gotoNpcId = 0;
    state.delayNpc.reset();
    if (isHandedIn) return;
    TaskController::checkNeedPlayAudio(taskId);
    if (action == NpcAction::Accept) return TaskController::openTaskAcceptView(taskId);
    handInAt(npcId, taskId);
}

void offerEscortAt(int npcId) {
    constexpr int ESCORT = TaskDefine::ExtraterritorialWarConvoyTaskId;
    const auto record = task::recordOf(ESCORT);
    if (!record || !TaskRecords::isOffered(*record) || ConfigManager::getTask(ESCORT)->start_npc != npcId) return;
    // The task must be the current one before it is accepted: `TaskContinuation` goes on only with
    // a kind the player is busy with.
    task::state().curTaskId = ESCORT;
    TaskController::openTaskAcceptView(ESCORT);
}

}  // namespace

void TaskNpcs::markNpc(int npcId, NpcTaskMark mark) {
    if (npcId > 0) fireGlobalEvent(Event::UpdateTaskNpcState{npcId, static_cast<int>(mark)});
}

void TaskNpcs::checkTaskNpcState() {
    // Works on a copy of the list, since handlers of the events fired on the way could change the
    // original.
    for (const TaskRecord& record : std::vector(task::model().getAcceptTaskLit())) markNpcsOf(record);
}

void TaskNpcs::clearTaskNpcState(int taskId) {
    const auto row = ConfigManager::getTask(taskId);
    if (!row) return;
    const bool isExtraterritorial = row->type == TaskKind::ExtraterritorialWar;
    if (!isExtraterritorial && !TaskRecords::isBountyOrBranch(row->type))
        return markNpc(row->end_npc, NpcTaskMark::None);
    if (isExtraterritorial) markNpc(row->start_npc, NpcTaskMark::None);
    // Only a branch task falls back on the end NPC of its row. The others pass 0, which `markNpc`
    // ignores when the target names nobody.
    markNpc(receiverOf(task::targetOf(taskId), row->type == TaskKind::Branch ? row->end_npc : 0), NpcTaskMark::None);
}

void TaskNpcs::checkNpcNeedHide() {
    const int mainTaskId = task::model().getMainTaskID();
    // Walks the ids from the first main task up to, but not including, the current one, so it
    // relies on main task ids rising in the order of play. Ids without a row are skipped.
    for (int taskId = TaskDefine::BeginMainTaskId; taskId < mainTaskId; ++taskId) {
        const auto row = ConfigManager::getTask(taskId);
        if (row && !row->disappear.empty()) fireGlobalEvent(Event::SetTaskNpcHide{row->end_npc});
    }
}

void TaskNpcs::cancleCallNpc() {
    // With no action left, an arrival at the NPC still awaited ends at once in `actAtAwaitedNpc`.
    task::state().gotoNpcAction = NpcAction::None;
    task::state().curTaskId = 0;
}

void TaskNpcs::onNPCClicked(int npcId) {
    // Comes before the awaited NPC is compared, so a member of a loop team is refused even where
    // he was sent.
    if (task::model().checkNpcIsCallMonster(npcId) && isLoopTeamMember())
        return task::tell(lang(text::OnlyLeaderTakesTask));
    if (npcId == task::state().gotoNpcId) return actAtAwaitedNpc(npcId);
    if (MapTypeUtil::isInExtraterritorialWar()) offerEscortAt(npcId);
}

void TaskNpcs::replayNpcArrival() {
    if (!task::state().delayNpc) return;
    // On the next frame: the window that is hiding may still be listed, and must not be opened again from within.
    task::after(0, [] {
        // Another window has opened in the meantime; the arrival stays in `delayNpc` for the next
        // one that hides.
        if (game().ui().getHasUIOpening()) return;
        // Emptied before the call, because `onNPCClicked` may store the arrival anew.
        if (const auto npcId = std::exchange(task::state().delayNpc, std::nullopt)) onNPCClicked(*npcId);
    });
}
