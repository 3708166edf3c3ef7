#include "zelgame/task/TaskController.h"

#include "protocol/TaskProtocol.h"
#include "zelgame/funcOpen/FuncOpenController.h"

void TaskController::onSCModuleOpenList(const SC_MODULE_OPEN_LIST& packet) {
    FuncOpenController::get().onModuleOpenList(packet.func_ids);
}

void TaskController::onSCModuleOpen(const SC_MODULE_OPEN& packet) {
    FuncOpenController::get().onNewModuleOpen(packet.func_id);
}
