#include "core/mvc/ModuleRow.h"
#include "protocol/OperateActivityProtocol.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"

void defineOperateActivityModule(ModuleRow& row) {
    row.controller<OperateActivityController>().protocol<OperateActivityProtocol>();
}
