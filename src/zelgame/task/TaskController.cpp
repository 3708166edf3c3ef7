/*
 * Joins the topics that the controller inherits to global events, and answers other modules'
 * questions about tasks. The answers come from two places: the model holds the list and the
 * cycles, while task::state() holds what doing tasks for the player remembers, such as the current
 * task. The event handlers capture nothing and work through the topics' functions and getModel(),
 * whereas the hand-in latches and the login owner belong to the controller itself.
 */
#include "zelgame/task/TaskController.h"

#include "core/CoreEvents.h"
#include "protocol/TaskProtocol.h"
#include "zelgame/explore/ExploreEvents.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/task/topics/TaskAccess.h"

class GodPetTaskView;
class TeamTaskSpecResultView;

// The answer frees a hand-in, whatever its result, as a resume and a return to login do.
TaskController::TaskController() {
    guardRequests(_handIns, {CS_TASK_SUBMIT::ID});
}

void TaskController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::EnterGameScene, Event::SystemReset>([] { reqChapterDesInfo(); });
    addGlobalEventHandler<Event::NPCClicked>([](const auto& event) { onNPCClicked(event.npcId); });
    addGlobalEventHandler<Event::UIHide>([](const auto& event) {
        // Any window that hides may be the one that something waited for: an NPC reached behind
        // it, an award log or a tutorial. The last two are handed the view, because they wait for
        // a particular window.
        replayNpcArrival();
        showWaitingAwardLog(*event.view);
        startWaitingActGuide(*event.view);
    });
    addGlobalEventHandler<Event::ExploreUpdateMyRoom>([] {
        // The update is fired only when the model reports a change, so listeners do not refresh on
        // every room event.
        if (getModel().initExpeditionTask()) fireGlobalEvent(Event::TaskInfoUpdate{});
    });
}

void TaskController::disconnect() {
    // The task list and the login callbacks stay as they are here; reconnect() then requests the
    // tasks again.
    game().ui().close<TeamTaskSpecResultView>();
    game().ui().close<GodPetTaskView>();
}

void TaskController::backLogin() {
    // Pending callbacks go before the data, so that none is left to run against an emptied list or
    // the next player's.
    _loginOwner.dropCallbacks();
    getModel().clearData();
}

bool TaskController::hasTask() const {
    return getModel().isInit();
}

int TaskController::getMainTaskID() const {
    return getModel().getMainTaskID();
}

int TaskController::getCurrTask() const {
    // 0 means that there is no current task.
    return task::state().curTaskId;
}

void TaskController::setCurrTask(int taskId) {
    task::state().curTaskId = taskId;
}

int TaskController::getLastTaskID() const {
    return task::state().lastSubmitTaskID;
}

int TaskController::getDailyTaskCycle() const {
    return getModel().getDailyTaskCycle();
}

int TaskController::getGuildTaskCycle() const {
    return getModel().getGuildTaskCycle();
}

std::vector<TaskRecord> TaskController::getExtraterritoriaTask() const {
    return getModel().getExtraterritoriaTask();
}

bool TaskController::isTaskSubmit(int taskId) const {
    return getModel().isTaskSubmit(taskId);
}

bool TaskController::checkGoToTeamTask(int taskId) const {
    return TaskRecords::typeOf(taskId) == TaskKind::Team;
}

int TaskController::getEnterDupTaskId() const {
    return task::state().enterDupTaskId;
}

void TaskController::setEnterDupTaskId(int taskId) {
    task::state().enterDupTaskId = taskId;
}

bool TaskController::getAutoGotoTaskTarget() const {
    return task::state().autoGotoTaskTarget;
}

void TaskController::setAutoGotoTaskTarget(bool isOn) {
    task::state().autoGotoTaskTarget = isOn;
}
