/*
 * Registers the controller of the improvement list and its window in the given row, the window
 * with the PROP style.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/moduleNotifi/ModuleNotificationController.h"
#include "zelgame/moduleNotifi/model/ModuleNotificationModel.h"
#include "zelgame/moduleNotifi/view/ModuleNotificationView.h"

void defineModuleNotifiModule(ModuleRow& row) {
    row.controller<ModuleNotificationController>();
    row.view<ModuleNotificationView>({.style = UIDefine::PROP});
}
