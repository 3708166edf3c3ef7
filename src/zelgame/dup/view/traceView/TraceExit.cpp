/*
 * Leaving goes out at once or waits behind a confirmation, and both ways run the same leave
 * function.
 */
#include "zelgame/dup/view/traceView/TraceExit.h"

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Owner.h"
#include "schema/task.h"
#include "texts/common.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The server walks the player of such a task to its start.
constexpr int NO_START_POSITION = 1;

}  // namespace

void TraceExit::leaveOrAsk(Owner& owner, bool passed, int textId, std::function<void()> leave) {
    // Filled in before the branch, so both ways have something to call.
    if (!leave) leave = [] { DupMainController::get().requestExitDup(); };
    if (passed) return leave();
    DupMainController::get().setShowExitTips(true);
    TipController::get().showConfirm(lang(text::PromptTitle), lang(textId), {owner, std::move(leave)});
}

void TraceExit::checkAndExit(int dupType) {
    int flag = 0;
    const int taskId = TaskController::get().getEnterDupTaskId();
    if (dupType == DupDefine::TyroType && taskId > 0) {
        const auto task = ConfigManager::getTask(taskId);
        // All three figures must be non-zero: a start at scene 12, x 0, y 40 counts as not placed
        // and sends flag 1, as does a task without a row.
        const bool placed = task && task->start_npc_scene != 0 && task->start_posx != 0 && task->start_posy != 0;
        if (!placed) flag = NO_START_POSITION;
    }
    DupMainController::get().requestExitDup(flag);
}
