#include "core/mvc/ModuleRow.h"
#include "zelgame/moduleNotifi/ModuleNotificationController.h"
#include "zelgame/moduleNotifi/model/ModuleNotificationModel.h"

void defineModuleNotifiModule(ModuleRow& row) {
    row.controller<ModuleNotificationController>();
}
