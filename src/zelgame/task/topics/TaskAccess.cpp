/*
 * Thin helpers through which the task code reaches the model, the UI, auto-battle, the team and
 * the player. The two lookups return values rather than pointers into the task list.
 */
#include "zelgame/task/topics/TaskAccess.h"

#include "core/mvc/BaseView.h"
#include "params/task.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace task {

std::optional<TaskRecord> recordOf(int taskId) {
    const auto record = model().getAcceptTask(taskId);
    return record ? std::optional(*record) : std::nullopt;
}

TaskContentEntry targetOf(int taskId) {
    const auto record = model().getAcceptTask(taskId);
    return record ? TaskRecords::targetOf(*record) : TaskContentEntry();
}

namespace {

// Shared by both checks below, so that they mean the same window.
constexpr auto GAINED_ITEMS_VIEW = "GetItemView";

}  // namespace

bool isGainedItemsOpen() {
    return game().ui().isOpened(GAINED_ITEMS_VIEW);
}

bool isGainedItems(const BaseView& view) {
    return view.getName() == GAINED_ITEMS_VIEW;
}

void tell(const std::string& message) {
    TipController::get().showMsgOnNode(message);
}

void stopAutoBattle() {
    OnHookController::get().stopOnHook();
}

void huntMonsters(int monsterId, double delay) {
    // Remembered so that the auto-do can later tell a hunt for the task from auto-battle that the
    // player started himself.
    state().huntedMonster = monsterId;
    OnHookController::get().startOnHook(delay, {{ObjectType::Monster, monsterId}});
}

int teamLoopId() {
    return ConfigManager::getSystemParam(param::TeamTaskId);
}

void summonTeam(bool withMessages) {
    TeamController::get().reqTeamConcentrate(1, 1, withMessages);
}

void setEscortPetLevel(int level) {
    // Without a main player the level is dropped, not kept for later.
    if (const auto player = SceneController::getMainPlayerVo()) player->setConvoyPetLv(level);
}

}  // namespace task
