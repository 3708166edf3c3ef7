#include "core/mvc/ModuleRow.h"
#include "protocol/TaskProtocol.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"

void defineTaskModule(ModuleRow& row) {
    row.controller<TaskController>().protocol<TaskProtocol>();
}
