#include "core/mvc/ModuleRow.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/lookOther/model/LookOtherModel.h"

void defineLookOtherModule(ModuleRow& row) {
    row.controller<LookOtherController>();
}
