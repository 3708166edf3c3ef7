/*
 * Closes the bounty trace panel on leaving, and sets the task controller's dungeon task id back to
 * 0.
 */
#include "zelgame/dup/subcontroller/DupBountyController.h"

#include "zelgame/task/TaskController.h"

void DupBountyController::removeDupTraceView() {
    DupBaseController::removeDupTraceView();
    closeIfOpen(DupDefine::DupTraceView(DupDefine::BountyType));
}

void DupBountyController::requestViewDataWhenExitDup() {
    TaskController::get().setEnterDupTaskId(0);
}
