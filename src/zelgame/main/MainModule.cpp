/*
 * Registers the main controller together with the connection and system protocols.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/main/MainController.h"

void defineMainModule(ModuleRow& row) {
    row.controller<MainController>().protocol<ConnectProtocol, SysProtocol>();
}
