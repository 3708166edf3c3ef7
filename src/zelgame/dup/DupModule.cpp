#include "core/mvc/ModuleRow.h"
#include "protocol/DupProtocol.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/DupPressureController.h"
#include "zelgame/dup/model/DupModel.h"

void defineDupModule(ModuleRow& row) {
    row.controller<DupMainController>().protocol<DupProtocol>();
    row.subControllers<DupPressureController>();
}
