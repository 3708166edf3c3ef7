// What the parts of the task feature all need, in short.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "schema/task.h"
#include "texts/common.h"
#include "texts/task.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskModel.h"

class BaseView;

namespace task {

inline TaskModel& model() {
    return TaskController::getModel();
}

inline AutoDoState& state() {
    return model().autoDo;
}

/// A copy, which outlasts whatever listeners do to the list.
std::optional<TaskRecord> recordOf(int taskId);
/// One of no kind for a task that is not held.
TaskContentEntry targetOf(int taskId);

/// A callback that a return to the login screen drops.
template <class Function>
Callback<> owned(Function function) {
    return {TaskController::get().whileLoggedIn(), std::move(function)};
}

template <class Function>
void after(double seconds, Function function) {
    game().timer().delayCallback(seconds, {TaskController::get().whileLoggedIn(), std::move(function)});
}

/// The window of what a hand-in paid, which whatever the hand-in leads to waits behind.
bool isGainedItemsOpen();
bool isGainedItems(const BaseView& view);

void tell(const std::string& message);
void stopAutoBattle();
void huntMonsters(int monsterId, double delay);
/// The id of the team's loop task.
int teamLoopId();
/// Calls the members to the leader.
void summonTeam(bool withMessages = true);
void setEscortPetLevel(int level);

}  // namespace task
