#include "core/mvc/ModuleRow.h"
#include "protocol/DupProtocol.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/DupPressureController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"
#include "zelgame/dup/subcontroller/DupBountyController.h"
#include "zelgame/dup/subcontroller/DupTyroController.h"

void defineDupModule(ModuleRow& row) {
    row.controller<DupMainController>().protocol<DupProtocol>();
    row.subControllers<DupTyroController, DupBountyController, DupPressureController, DupBaseController>();
}
