#include "core/mvc/ModuleRow.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/MountModel.h"

void defineMountModule(ModuleRow& row) {
    row.controller<MountController>();
}
