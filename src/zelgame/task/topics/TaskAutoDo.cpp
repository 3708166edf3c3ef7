#include "zelgame/task/topics/TaskAutoDo.h"

#include <set>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "schema/hang_up.h"
#include "texts/minimap.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/task/topics/TaskStep.h"
#include "zelgame/team/TeamController.h"

namespace {

constexpr int HUNTING_BAND = 10;
constexpr double HUNTING_DELAY = 0.1;
/// The spot is drawn as a number from 1 to this, taken modulo the count of spots, so that the first spots come a
/// little more often when the count does not divide it.
constexpr int HUNTING_DRAW = 100;

/// Makes it the current task. Answers whether anything is to be done for it now.
bool takeUpTask(const TaskRow& row, TravelMode mode, bool isAsked) {
    if (!MapTypeUtil::isInNormalMap() && row.type != TaskKind::ExtraterritorialWar) {
        if (isAsked) task::tell(lang(text::NoWayToMap));
        return false;
    }
    AutoDoState& state = task::state();
    state.curTaskId = row.id;
    state.gotoNpcId = 0;
    state.isOnRoad = false;
    state.huntedMonster = 0;
    if (!mode.isAfterFlight) fireGlobalEvent(Event::SelectTask{row.id});
    if (row.id == state.lastSubmitTaskID && row.type == TaskKind::Main) return false;
    if (row.type != TaskKind::Team) TeamController::get().reqChangeTeamState(0);
    if (TaskController::checkShowChapterDesc(row.id)) return false;

    const auto player = SceneController::getMainPlayerSo();
    if (player && player->isAttackState()) player->doForceIdle();
    state.flyToTaskId = 0;
    return true;
}

/// Auto-battle fights for the task while it hunts what the task named, wherever the player has walked meanwhile. A walk
/// or a gathering is the task's while he has not gone his own way since the auto-do sent him.
bool isDoingCurrentTask() {
    const AutoDoState& state = task::state();
    const OnHookController& autoBattle = OnHookController::get();
    if (autoBattle.getIsAutoBattle()) return state.huntedMonster != 0 && autoBattle.isHunting(state.huntedMonster);
    const auto player = SceneController::getMainPlayerSo();
    return state.isOnRoad && player && (player->getIsAutoFindingState() || player->isGatherState());
}

}  // namespace

void TaskAutoDo::gotoTaskTarget(int taskId, bool useFlyShoes, bool isAfterFlight) {
    doTask(taskId, useFlyShoes, isAfterFlight, true);
}

void TaskAutoDo::continueTask(int taskId) {
    doTask(taskId, false, false, false);
}

void TaskAutoDo::takeUpHeldByGuide() {
    if (const int taskId = std::exchange(task::state().heldByGuide, 0)) continueTask(taskId);
}

void TaskAutoDo::doTask(int taskId, bool useFlyShoes, bool isAfterFlight, bool isAsked) {
    // What the player asks for during a tutorial is refused; what the game goes on with by itself waits for its end.
    if (GuideController::get().getGuideState()) {
        if (!isAsked && taskId != 0) task::state().heldByGuide = taskId;
        return;
    }
    task::state().heldByGuide = 0;
    TravelMode mode{useFlyShoes, isAfterFlight};
    // A task may pass the player on to another, and that one back again.
    std::set<int> visited;
    while (taskId != 0 && visited.insert(taskId).second) {
        const auto row = ConfigManager::getTask(taskId);
        if (!row) return log_warn("task {} has no row", taskId);
        if (!takeUpTask(*row, mode, std::exchange(isAsked, false))) return;
        taskId = TaskStep(*row, std::exchange(mode, {})).run();
    }
}

void TaskAutoDo::holdTaskUnderWay() {
    AutoDoState& state = task::state();
    if (state.curTaskId != 0 && isDoingCurrentTask()) state.heldByGuide = state.curTaskId;
}

void TaskAutoDo::leaveToThePlayer() {
    AutoDoState& state = task::state();
    state.isOnRoad = false;
    state.heldByGuide = 0;
}

void TaskAutoDo::continueDoTask() {
    if (GameData::get().isExamineCreateView()) return;
    // The player goes on with what he was doing when a tutorial stopped him, before his story: a team loop's leader
    // goes on to the stones, where his team waits for him.
    const int held = std::exchange(task::state().heldByGuide, 0);
    continueTask(held != 0 && task::recordOf(held) ? held : task::model().getMainTaskID());
}

void TaskAutoDo::checkAutoDoTask() {
    if (MapTypeUtil::isInNormalMap()) continueTask(task::model().getMainTaskID());
}

bool TaskAutoDo::gotoBountyMission() {
    const int taskId = task::model().getBountyTaskID();
    if (taskId == 0) task::tell("没有悬赏任务");
    gotoTaskTarget(taskId);
    return taskId != 0;
}

bool TaskAutoDo::gotoHook() {
    const int band = ceilToInt(static_cast<double>(MainPlayData::get().getLevel()) / HUNTING_BAND) * HUNTING_BAND;
    const auto row = ConfigManager::getHookConfig(band);
    if (!row || row->content_list_1.empty()) return false;
    const auto& places = row->content_list_1;
    const int draw = game().random().between(1, HUNTING_DRAW);
    const HuntingPlace& place = nth(places, draw % countOf(places) + 1);
    if (place.scene.empty()) return false;
    const std::vector<int>& spot = place.scene.front().values;
    const auto hunt = [monsterId = place.targetId] { task::huntMonsters(monsterId, HUNTING_DELAY); };
    SceneController::get().mainPlayerMoveTo(spot.at(0), engine::Vec2(spot.at(1), spot.at(2)),
                                            {.onArrival = task::owned(hunt), .autoFind = true, .fly = true});
    return true;
}
