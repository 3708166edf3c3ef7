/*
 * Registers the controller that watches the bag in the given row.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/moduleNotifi/GetPropNotificationController.h"

void defineGetResNotifiModule(ModuleRow& row) {
    row.controller<GetPropNotificationController>();
}
