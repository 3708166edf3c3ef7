/*
 * Tracks the player's activity value against the thresholds of the activity boxes and looks up the
 * awards of boxes and tasks. Boxes count from 1, both in the claimed list and in the table.
 */
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialTaskVo.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "protocol/TaskProtocol.h"
#include "schema/region_field.h"
#include "schema/task.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/task/TaskController.h"

ExtraterritorialTaskVo::ExtraterritorialTaskVo() {
    for (const RegionActivityRow& row : ConfigManager::getExtraterritorialActivityConfig())
        _targetActiveValueList.push_back(row.activity);
}

void ExtraterritorialTaskVo::updateTaskData(int value, const std::vector<int>& claimed) {
    _activeValue = value;
    _receivedAwardIdxList = {claimed.begin(), claimed.end()};
    // Both events come after value and claimed boxes are stored, so listeners never see one
    // without the other.
    fireGlobalEvent(Event::UpdateExtraterritorialTaskActiveVal{});
    fireGlobalEvent(Event::UpdateExtraterritorialWarRedDot{});
}

int ExtraterritorialTaskVo::getMaxTargetActiveValue() const {
    // The last threshold is the highest only while the table's rows rise.
    return _targetActiveValueList.empty() ? 0 : _targetActiveValueList.back();
}

bool ExtraterritorialTaskVo::getActiveBoxWhetherCouldReceive() const {
    for (int box = 1; box <= countOf(_targetActiveValueList); ++box) {
        // With thresholds 20, 40 and 60, a value of 45 and box 1 claimed, box 2 makes this true;
        // once 2 is claimed too, box 3 is out of reach and it is false.
        if (nth(_targetActiveValueList, box) <= _activeValue && !_receivedAwardIdxList.contains(box)) return true;
    }
    return false;
}

std::vector<RewardRecord> ExtraterritorialTaskVo::getBoxAwardDataList(int box) {
    const auto& rows = ConfigManager::getExtraterritorialActivityConfig();
    const auto row = findNth(rows.rows(), box);
    return row ? row->awards : std::vector<RewardRecord>{};
}

std::vector<RewardRecord> ExtraterritorialTaskVo::getTaskAwardDataList(int index) {
    const auto row = ConfigManager::getExtraterritorialTaskConfig(index);
    return row ? row->reward : std::vector<RewardRecord>{};
}

int ExtraterritorialTaskVo::getTaskItemIndexByTaskId(int taskId) {
    const std::vector<TaskRecord> tasks = TaskController::get().getExtraterritoriaTask();
    const auto found = std::ranges::find(tasks, taskId, &TaskRecord::task_id);
    // A task not in the current list gives 1, the same as the first task, so the result can't tell
    // whether it was found.
    return found == tasks.end() ? 1 : static_cast<int>(found - tasks.begin()) + 1;
}

std::string ExtraterritorialTaskVo::getTaskIconImgUrl(int position) {
    return fmt::format("img_temptaskicon{}.png", position);
}
