#include "core/mvc/ModuleRow.h"
#include "zelgame/mountFlyUp/MountFlyUpController.h"
#include "zelgame/mountFlyUp/model/MountFlyUpModel.h"

void defineMountFlyUpModule(ModuleRow& row) {
    row.controller<MountFlyUpController>();
}
