#include "core/mvc/ModuleRow.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

void defineVipModule(ModuleRow& row) {
    row.controller<VipController>();
}
